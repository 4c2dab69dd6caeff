<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ApiClient</name>
    <message>
        <source>The service is briefly down for maintenance. Please try again shortly.</source>
        <translation>Le service est brièvement interrompu pour maintenance. Veuillez réessayer sous peu.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server. Check your connection and try again.</source>
        <translation>Impossible de joindre le serveur. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message>
        <source>The server ran into a problem. Please try again in a moment.</source>
        <translation>Le serveur a rencontré un problème. Veuillez réessayer dans un instant.</translation>
    </message>
    <message>
        <source>Your session has expired. Please sign in again.</source>
        <translation>Votre session a expiré. Veuillez vous reconnecter.</translation>
    </message>
    <message>
        <source>Invalid email or password.</source>
        <translation>Adresse e-mail ou mot de passe incorrect.</translation>
    </message>
    <message>
        <source>That two-factor code isn&apos;t right.</source>
        <translation>Ce code à deux facteurs est incorrect.</translation>
    </message>
    <message>
        <source>Please verify your email address before signing in.</source>
        <translation>Veuillez confirmer votre adresse e-mail avant de vous connecter.</translation>
    </message>
    <message>
        <source>We couldn&apos;t find what you were looking for.</source>
        <translation>Nous n&apos;avons pas trouvé ce que vous cherchiez.</translation>
    </message>
    <message>
        <source>Please check the highlighted fields and try again.</source>
        <translation>Vérifiez les champs mis en évidence et réessayez.</translation>
    </message>
    <message>
        <source>The app sent a request the server couldn&apos;t accept.</source>
        <translation>L&apos;application a envoyé une requête que le serveur n&apos;a pas pu accepter.</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Une erreur s&apos;est produite. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Update payload failed validation.</source>
        <translation>Les informations de mise à jour reçues ne sont pas valides.</translation>
    </message>
</context>
<context>
    <name>AppWindow</name>
    <message>
        <source>Could not clear the cache. It may still be in use. Try again in a moment.</source>
        <translation>Impossible de vider le cache. Il est peut-être encore utilisé. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Delete cache</source>
        <translation>Supprimer le cache</translation>
    </message>
    <message>
        <source>Delete the local cache for this playlist?&lt;br&gt;This clears channels, movies, series and the program guide (EPG), which are re-downloaded the next time you open it. Your favorites and settings are kept.</source>
        <translation>Supprimer le cache local de cette playlist&#xa0;?&lt;br&gt;Cela efface les chaînes, les films, les séries et le guide des programmes (EPG), qui seront retéléchargés à sa prochaine ouverture. Vos favoris et vos paramètres sont conservés.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>The cache for this playlist has been cleared. Open it to fetch fresh data from the server.</source>
        <translation>Le cache de cette playlist a été vidé. Ouvrez-la pour récupérer des données à jour depuis le serveur.</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>Supprimer les paramètres</translation>
    </message>
    <message>
        <source>Delete your saved settings for this playlist?&lt;br&gt;This removes favorites, watch history, parental locks, and player, EPG and connection preferences. The cached content is kept. EPG and stream settings cannot be restored from the server.</source>
        <translation>Supprimer les paramètres enregistrés pour cette playlist&#xa0;?&lt;br&gt;Cela supprime les favoris, l&apos;historique de visionnage, les verrouillages parentaux ainsi que les préférences du lecteur, de l&apos;EPG et de connexion. Le contenu en cache est conservé. Les paramètres EPG et de flux ne peuvent pas être restaurés depuis le serveur.</translation>
    </message>
    <message>
        <source>Your settings for this playlist have been removed.</source>
        <translation>Vos paramètres pour cette playlist ont été supprimés.</translation>
    </message>
    <message>
        <source>Could not remove the settings. The cache may still be in use. Try again in a moment.</source>
        <translation>Impossible de supprimer les paramètres. Le cache est peut-être encore utilisé. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Show Ombrix Player</source>
        <translation>Afficher Ombrix Player</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Switching</source>
        <translation>Changement en cours</translation>
    </message>
    <message>
        <source>Still running in the notification area</source>
        <translation>Toujours actif dans la zone de notification</translation>
    </message>
    <message>
        <source>Right-click the tray icon to quit.</source>
        <translation>Faites un clic droit sur l&apos;icône de la zone de notification pour quitter.</translation>
    </message>
    <message>
        <source>Quit Ombrix Player</source>
        <translation>Quitter Ombrix Player</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Rester</translation>
    </message>
    <message>
        <source>The cache file for this playlist was damaged. A fresh cache was started and the damaged file was kept aside.</source>
        <translation>Le fichier de cache de cette playlist était endommagé. Un nouveau cache a été créé et le fichier endommagé a été mis de côté.</translation>
    </message>
    <message>
        <source>Some of your favorites and watch progress could not be read from it.</source>
        <translation>Une partie de vos favoris et de votre progression de visionnage n&apos;a pas pu y être lue.</translation>
    </message>
    <message>
        <source>Some of your favorites could not be read from it. Your watch progress was kept.</source>
        <translation>Une partie de vos favoris n&apos;a pas pu y être lue. Votre progression de visionnage a été conservée.</translation>
    </message>
    <message>
        <source>Some of your watch progress could not be read from it. Your favorites were kept.</source>
        <translation>Une partie de votre progression de visionnage n&apos;a pas pu y être lue. Vos favoris ont été conservés.</translation>
    </message>
    <message>
        <source>Your favorites and watch progress were kept.</source>
        <translation>Vos favoris et votre progression de visionnage ont été conservés.</translation>
    </message>
    <message>
        <source>The tab and categories you last opened were not kept.</source>
        <translation>L&apos;onglet et les catégories ouverts en dernier n&apos;ont pas été conservés.</translation>
    </message>
    <message>
        <source>Some changes you made before Ombrix Player last closed couldn&apos;t be saved.</source>
        <translation>Certaines modifications faites avant la dernière fermeture d&apos;Ombrix Player n&apos;ont pas pu être enregistrées.</translation>
    </message>
    <message>
        <source>Changes you made before Ombrix Player last closed have been saved.</source>
        <translation>Les modifications faites avant la dernière fermeture d&apos;Ombrix Player ont été enregistrées.</translation>
    </message>
</context>
<context>
    <name>AppleOAuth</name>
    <message>
        <source>Failed to start local callback listener: %1</source>
        <translation>Impossible de démarrer le serveur d&apos;écoute local pour le rappel&#xa0;: %1</translation>
    </message>
    <message>
        <source>Invalid sign-in callback request.</source>
        <translation>Requête de rappel de connexion non valide.</translation>
    </message>
    <message>
        <source>Sign-in callback missing query parameters.</source>
        <translation>Paramètres de requête manquants dans le rappel de connexion.</translation>
    </message>
    <message>
        <source>Sign-in cancelled</source>
        <translation>Connexion annulée</translation>
    </message>
    <message>
        <source>No changes were made. Close this tab and return to Ombrix Player.</source>
        <translation>Aucune modification n&apos;a été effectuée. Fermez cet onglet et revenez à Ombrix Player.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>You&apos;re signed in</source>
        <translation>Vous êtes connecté</translation>
    </message>
    <message>
        <source>Welcome back. You can return to Ombrix Player and continue.</source>
        <translation>Bon retour parmi nous. Vous pouvez revenir à Ombrix Player et continuer.</translation>
    </message>
    <message>
        <source>Sign-in code missing from callback.</source>
        <translation>Code de connexion absent du rappel.</translation>
    </message>
    <message>
        <source>Sign in timed out. Please try again.</source>
        <translation>Délai de connexion dépassé. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Missing sign-in code.</source>
        <translation>Code de connexion manquant.</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>No playlists yet.</source>
        <translation>Aucune playlist pour le moment.</translation>
    </message>
    <message>
        <source>Add your first playlist to get started.</source>
        <translation>Ajoutez votre première playlist pour commencer.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server</source>
        <translation>Impossible de joindre le serveur</translation>
    </message>
    <message>
        <source>Check your connection and try again.</source>
        <translation>Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message>
        <source>Under maintenance</source>
        <translation>En maintenance</translation>
    </message>
    <message>
        <source>The service is briefly down for maintenance. Please try again shortly.</source>
        <translation>Le service est brièvement interrompu pour maintenance. Veuillez réessayer sous peu.</translation>
    </message>
    <message>
        <source>Loading playlists…</source>
        <translation>Chargement des playlists…</translation>
    </message>
    <message>
        <source>Manage and switch between your saved sources.</source>
        <translation>Gérez vos sources enregistrées et passez de l&apos;une à l&apos;autre.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Continue offline</source>
        <translation>Continuer hors ligne</translation>
    </message>
    <message>
        <source>New playlist</source>
        <translation>Nouvelle playlist</translation>
    </message>
    <message>
        <source>Add playlist</source>
        <translation>Ajouter une playlist</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Something went wrong on the server</source>
        <translation>Une erreur s&apos;est produite sur le serveur</translation>
    </message>
    <message>
        <source>Please try again in a moment.</source>
        <translation>Veuillez réessayer dans un instant.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load your playlists</source>
        <translation>Impossible de charger vos playlists</translation>
    </message>
    <message>
        <source>Offline mode. Showing your saved playlists from cache.</source>
        <translation>Mode hors ligne. Affichage de vos playlists enregistrées depuis le cache.</translation>
    </message>
    <message>
        <source>Not available in offline mode.</source>
        <translation>Non disponible en mode hors ligne.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been added to your list.</source>
        <translation>La playlist «&#xa0;%1&#xa0;» a été ajoutée à votre liste.</translation>
    </message>
    <message>
        <source>Delete playlist</source>
        <translation>Supprimer la playlist</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?
This will remove the playlist and its local cache.</source>
        <translation>Voulez-vous vraiment supprimer «&#xa0;%1&#xa0;»&#xa0;?
Cela supprimera la playlist et son cache local.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>Échec de la suppression</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Mot de passe parental</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Deleting this playlist&apos;s settings also removes its parental locks.

Enter the parental password to continue.</source>
        <translation>La suppression des paramètres de cette playlist supprime aussi ses verrouillages parentaux.

Saisissez le mot de passe parental pour continuer.</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <source>The password is incorrect. Please try again.</source>
        <translation>Le mot de passe est incorrect. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>Unlock playlist</source>
        <translation>Déverrouiller la playlist</translation>
    </message>
    <message>
        <source>Invalid playlist</source>
        <translation>Playlist non valide</translation>
    </message>
    <message>
        <source>This playlist&apos;s URL is missing the username or password needed to authenticate with the provider.</source>
        <translation>Il manque dans l&apos;URL de cette playlist le nom d&apos;utilisateur ou le mot de passe nécessaire pour s&apos;authentifier auprès du fournisseur.</translation>
    </message>
    <message>
        <source>Credentials rejected</source>
        <translation>Identifiants refusés</translation>
    </message>
    <message>
        <source>The provider rejected this playlist&apos;s username and password.

Open the playlist&apos;s edit menu and double-check the credentials, or contact your provider if you believe they should still work.</source>
        <translation>Le fournisseur a refusé le nom d&apos;utilisateur et le mot de passe de cette playlist.

Ouvrez le menu de modification de la playlist et vérifiez les identifiants, ou contactez votre fournisseur si vous pensez qu&apos;ils devraient encore fonctionner.</translation>
    </message>
    <message>
        <source>Subscription expired</source>
        <translation>Abonnement expiré</translation>
    </message>
    <message>
        <source>Your subscription ended on %1.

</source>
        <translation>Votre abonnement a pris fin le %1.

</translation>
    </message>
    <message>
        <source>Renew with your provider, then come back and try again.</source>
        <translation>Renouvelez-le auprès de votre fournisseur, puis revenez et réessayez.</translation>
    </message>
    <message>
        <source>Account banned</source>
        <translation>Compte banni</translation>
    </message>
    <message>
        <source>The provider has permanently banned this account.

Contact your provider to find out why. We can&apos;t open the playlist while the account is in this state.</source>
        <translation>Le fournisseur a banni définitivement ce compte.

Contactez votre fournisseur pour en connaître la raison. Nous ne pouvons pas ouvrir la playlist tant que le compte est dans cet état.</translation>
    </message>
    <message>
        <source>Account disabled</source>
        <translation>Compte désactivé</translation>
    </message>
    <message>
        <source>The provider has temporarily disabled this account.

This usually clears once the provider re-enables it. Try again later, or contact them if it persists.</source>
        <translation>Le fournisseur a temporairement désactivé ce compte.

Cela se résout généralement dès que le fournisseur le réactive. Réessayez plus tard ou contactez-le si le problème persiste.</translation>
    </message>
    <message>
        <source>Account not active</source>
        <translation>Compte inactif</translation>
    </message>
    <message>
        <source>

Provider message: %1</source>
        <translation>

Message du fournisseur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach server</source>
        <translation>Impossible de joindre le serveur</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the server didn&apos;t respond. Check your network and try again.%1</source>
        <translation>Nous n&apos;avons pas pu vérifier le compte de cette playlist, car le serveur n&apos;a pas répondu. Vérifiez votre réseau et réessayez.%1</translation>
    </message>
    <message>
        <source>You have 1 playlist in total.</source>
        <translation>Vous avez 1 playlist au total.</translation>
    </message>
    <message numerus="yes">
        <source>You have %n playlists in total.</source>
        <translation>
            <numerusform>Vous avez %n playlist au total.</numerusform>
            <numerusform>Vous avez %n playlists au total.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your &lt;span style=&apos;color:%1;&apos;&gt;Playlists&lt;/span&gt;</source>
        <translation>Vos &lt;span style=&apos;color:%1;&apos;&gt;playlists&lt;/span&gt;</translation>
    </message>
    <message>
        <source>This playlist is password-protected.

Enter the password to open &quot;%1&quot;.</source>
        <translation>Cette playlist est protégée par un mot de passe.

Saisissez le mot de passe pour ouvrir «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>This playlist is password-protected.

Enter the password to edit &quot;%1&quot;.</source>
        <translation>Cette playlist est protégée par un mot de passe.

Saisissez le mot de passe pour modifier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>This playlist is password-protected.

Enter the password to delete &quot;%1&quot;.</source>
        <translation>Cette playlist est protégée par un mot de passe.

Saisissez le mot de passe pour supprimer «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The provider returned an unexpected status for this account, so we can&apos;t open the playlist right now.</source>
        <translation>Le fournisseur a renvoyé un statut inattendu pour ce compte&#xa0;; nous ne pouvons donc pas ouvrir la playlist pour le moment.</translation>
    </message>
    <message>
        <source>The provider returned an unexpected status (&quot;%1&quot;) for this account, so we can&apos;t open the playlist right now.</source>
        <translation>Le fournisseur a renvoyé un statut inattendu («&#xa0;%1&#xa0;») pour ce compte&#xa0;; nous ne pouvons donc pas ouvrir la playlist pour le moment.</translation>
    </message>
    <message>
        <source>The request was cancelled.</source>
        <translation>La requête a été annulée.</translation>
    </message>
    <message>
        <source>Your saved playlists could not be read.</source>
        <translation>Vos playlists enregistrées n’ont pas pu être lues.</translation>
    </message>
    <message>
        <source>Connect to the internet once to download them again.</source>
        <translation>Connectez-vous une fois à Internet pour les télécharger à nouveau.</translation>
    </message>
</context>
<context>
    <name>GoogleOAuth</name>
    <message>
        <source>Failed to start local callback listener: %1</source>
        <translation>Impossible de démarrer le serveur d&apos;écoute local pour le rappel&#xa0;: %1</translation>
    </message>
    <message>
        <source>Invalid OAuth callback request.</source>
        <translation>Requête de rappel OAuth non valide.</translation>
    </message>
    <message>
        <source>OAuth callback missing query parameters.</source>
        <translation>Paramètres de requête manquants dans le rappel OAuth.</translation>
    </message>
    <message>
        <source>Sign-in cancelled</source>
        <translation>Connexion annulée</translation>
    </message>
    <message>
        <source>No changes were made. Close this tab and return to Ombrix Player.</source>
        <translation>Aucune modification n&apos;a été effectuée. Fermez cet onglet et revenez à Ombrix Player.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>You&apos;re signed in</source>
        <translation>Vous êtes connecté</translation>
    </message>
    <message>
        <source>Welcome back. You can return to Ombrix Player and continue.</source>
        <translation>Bon retour parmi nous. Vous pouvez revenir à Ombrix Player et continuer.</translation>
    </message>
    <message>
        <source>Token exchange failed: %1</source>
        <translation>Échec de l&apos;échange du jeton&#xa0;: %1</translation>
    </message>
    <message>
        <source>Google did not return an id_token.</source>
        <translation>Google n&apos;a pas renvoyé d&apos;id_token.</translation>
    </message>
    <message>
        <source>State mismatch.</source>
        <translation>La réponse ne correspond pas à la demande.</translation>
    </message>
    <message>
        <source>OAuth state mismatch.</source>
        <translation>La réponse de connexion ne correspond pas à la demande (état OAuth différent).</translation>
    </message>
    <message>
        <source>Missing authorization code.</source>
        <translation>Code d&apos;autorisation manquant.</translation>
    </message>
    <message>
        <source>Authorization code missing from callback.</source>
        <translation>Le code d&apos;autorisation manque dans la réponse du navigateur.</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Your playlists,</source>
        <translation>Vos playlists,</translation>
    </message>
    <message>
        <source>anywhere.</source>
        <translation>partout.</translation>
    </message>
    <message>
        <source>Cloud-stored M3U playlists you can reach from any of your devices. No exports, no re-pasting links.</source>
        <translation>Des playlists M3U stockées dans le cloud, accessibles depuis tous vos appareils. Sans export, sans recoller de liens.</translation>
    </message>
    <message>
        <source>One cloud, every device</source>
        <translation>Un cloud, tous vos appareils</translation>
    </message>
    <message>
        <source>Save once, sign in anywhere. No re-pasting, no setup.</source>
        <translation>Enregistrez une fois, connectez-vous partout. Sans recoller de liens, sans configuration.</translation>
    </message>
    <message>
        <source>Built-in security</source>
        <translation>Sécurité intégrée</translation>
    </message>
    <message>
        <source>Two-factor auth, OAuth, and active device control.</source>
        <translation>Authentification à deux facteurs, OAuth et contrôle des appareils actifs.</translation>
    </message>
    <message>
        <source>Fast, clean, private</source>
        <translation>Rapide, épuré, privé</translation>
    </message>
    <message>
        <source>No ads, no tracking. Just your playlists.</source>
        <translation>Sans publicité, sans pistage. Juste vos playlists.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Vous n&apos;avez pas de compte&#xa0;?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>S&apos;inscrire</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Se connecter avec Google</translation>
    </message>
    <message>
        <source>Sign in with Apple</source>
        <translation>Se connecter avec Apple</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Mot de passe oublié&#xa0;?</translation>
    </message>
    <message>
        <source>Go to homepage</source>
        <translation>Aller à la page d&apos;accueil</translation>
    </message>
    <message>
        <source>or continue with email</source>
        <translation>ou continuer avec une adresse e-mail</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>you@example.com</source>
        <translation>vous@example.com</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Your password</source>
        <translation>Votre mot de passe</translation>
    </message>
    <message>
        <source>Show / hide password</source>
        <translation>Afficher / masquer le mot de passe</translation>
    </message>
    <message>
        <source>Email is required.</source>
        <translation>L&apos;adresse e-mail est requise.</translation>
    </message>
    <message>
        <source>A valid email is required.</source>
        <translation>Une adresse e-mail valide est requise.</translation>
    </message>
    <message>
        <source>Password is required.</source>
        <translation>Le mot de passe est requis.</translation>
    </message>
    <message>
        <source>Password must be at least 6 characters.</source>
        <translation>Le mot de passe doit comporter au moins 6 caractères.</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>Finish signing in in your browser.</source>
        <translation>Terminez la connexion dans votre navigateur.</translation>
    </message>
    <message>
        <source>Connection problem</source>
        <translation>Problème de connexion</translation>
    </message>
    <message>
        <source>Server problem</source>
        <translation>Problème de serveur</translation>
    </message>
    <message>
        <source>Email not verified</source>
        <translation>Adresse e-mail non vérifiée</translation>
    </message>
    <message>
        <source>Apple sign in failed</source>
        <translation>Échec de la connexion avec Apple</translation>
    </message>
    <message>
        <source>Google sign in failed</source>
        <translation>Échec de la connexion avec Google</translation>
    </message>
    <message>
        <source>Sign in failed</source>
        <translation>Échec de la connexion</translation>
    </message>
</context>
<context>
    <name>QXmlStream</name>
    <message>
        <source>Encountered incorrectly encoded content.</source>
        <translation>Contenu mal encodé détecté.</translation>
    </message>
    <message>
        <source>Entity expands to more characters than the entity expansion limit.</source>
        <translation>L&apos;entité produit plus de caractères que la limite d&apos;expansion des entités.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>Brume</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Sauge</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Iris</translation>
    </message>
    <message>
        <source>Solarized Light</source>
        <translation>Solarized Light</translation>
    </message>
    <message>
        <source>Latte</source>
        <translation>Latte</translation>
    </message>
    <message>
        <source>Dawn</source>
        <translation>Aube</translation>
    </message>
    <message>
        <source>Gruvbox Light</source>
        <translation>Gruvbox Light</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neige</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>Minuit</translation>
    </message>
    <message>
        <source>Fjord</source>
        <translation>Fjord</translation>
    </message>
    <message>
        <source>Mocha</source>
        <translation>Moka</translation>
    </message>
    <message>
        <source>Abyss</source>
        <translation>Abysse</translation>
    </message>
    <message>
        <source>Dracula</source>
        <translation>Dracula</translation>
    </message>
    <message>
        <source>Tokyo Night</source>
        <translation>Tokyo Night</translation>
    </message>
    <message>
        <source>Catppuccin</source>
        <translation>Catppuccin</translation>
    </message>
    <message>
        <source>Gruvbox</source>
        <translation>Gruvbox</translation>
    </message>
    <message>
        <source>Solarized Dark</source>
        <translation>Solarized Dark</translation>
    </message>
</context>
<context>
    <name>UpdateGatePage</name>
    <message>
        <source>Critical update required</source>
        <translation>Mise à jour critique requise</translation>
    </message>
    <message>
        <source>Ombrix Player needs to install a critical update before you can continue.</source>
        <translation>Ombrix Player doit installer une mise à jour critique avant que vous puissiez continuer.</translation>
    </message>
</context>
<context>
    <name>app::PlaylistSession</name>
    <message>
        <source>This playlist is missing a public identifier from the server. Refresh the playlists list and try again.</source>
        <translation>Il manque à cette playlist un identifiant public fourni par le serveur. Actualisez la liste des playlists et réessayez.</translation>
    </message>
    <message>
        <source>Could not open the local cache for this playlist.</source>
        <translation>Impossible d&apos;ouvrir le cache local de cette playlist.</translation>
    </message>
    <message>
        <source>This playlist has no offline content yet.
Connect once to download it, then it will be available offline.</source>
        <translation>Cette playlist n&apos;a pas encore de contenu hors ligne.
Connectez-vous une fois pour la télécharger&#xa0;; elle sera ensuite disponible hors ligne.</translation>
    </message>
    <message>
        <source>Downloading playlist</source>
        <translation>Téléchargement de la playlist</translation>
    </message>
    <message>
        <source>%1 / %2  ·  %3%</source>
        <translation>%1 / %2  ·  %3&#xa0;%</translation>
    </message>
    <message>
        <source>The server returned an empty playlist.</source>
        <translation>Le serveur a renvoyé une playlist vide.</translation>
    </message>
    <message>
        <source>Parsing playlist</source>
        <translation>Analyse de la playlist</translation>
    </message>
    <message>
        <source>Parsing %1  ·  0.0s</source>
        <translation>Analyse de %1  ·  0,0 s</translation>
    </message>
    <message>
        <source>This URL does not appear to be a valid M3U playlist.</source>
        <translation>Cette URL ne semble pas être une playlist M3U valide.</translation>
    </message>
    <message>
        <source>Playlist downloaded but contains no entries.</source>
        <translation>Playlist téléchargée, mais elle ne contient aucune entrée.</translation>
    </message>
    <message>
        <source>Couldn&apos;t import the playlist. The cache file may be locked or the disk may be full.</source>
        <translation>Impossible d&apos;importer la playlist. Le fichier de cache est peut-être verrouillé ou le disque est peut-être plein.</translation>
    </message>
    <message>
        <source>Finishing up</source>
        <translation>Finalisation</translation>
    </message>
    <message>
        <source>Saving to local cache</source>
        <translation>Enregistrement dans le cache local</translation>
    </message>
    <message>
        <source>Couldn&apos;t finish saving this playlist to the cache.</source>
        <translation>Impossible de terminer l&apos;enregistrement de cette playlist dans le cache.</translation>
    </message>
    <message>
        <source>This playlist URL is not valid.</source>
        <translation>L&apos;URL de cette playlist n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>Connecting to server…</source>
        <translation>Connexion au serveur…</translation>
    </message>
    <message>
        <source>The server rejected the credentials for this playlist.</source>
        <translation>Le serveur a refusé les identifiants de cette playlist.</translation>
    </message>
    <message>
        <source>Saving %L1 categories</source>
        <translation>Enregistrement de %L1 catégories</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1 categories to the cache.</source>
        <translation>Impossible d&apos;enregistrer les catégories «&#xa0;%1&#xa0;» dans le cache.</translation>
    </message>
    <message>
        <source>Loading Live TV</source>
        <translation>Chargement de la TV en direct</translation>
    </message>
    <message>
        <source>GET get_live_categories</source>
        <translation>GET get_live_categories</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>TV en direct</translation>
    </message>
    <message>
        <source>Loading channels</source>
        <translation>Chargement des chaînes</translation>
    </message>
    <message>
        <source>GET get_live_streams</source>
        <translation>GET get_live_streams</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Live TV channels to the cache. The cache file may be locked.</source>
        <translation>Impossible d&apos;enregistrer les chaînes de TV en direct dans le cache. Le fichier de cache est peut-être verrouillé.</translation>
    </message>
    <message>
        <source>Loading Movies</source>
        <translation>Chargement des films</translation>
    </message>
    <message>
        <source>GET get_vod_categories</source>
        <translation>GET get_vod_categories</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Films</translation>
    </message>
    <message>
        <source>Loading movies</source>
        <translation>Chargement des films</translation>
    </message>
    <message>
        <source>GET get_vod_streams</source>
        <translation>GET get_vod_streams</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Movies to the cache. The cache file may be locked.</source>
        <translation>Impossible d&apos;enregistrer les films dans le cache. Le fichier de cache est peut-être verrouillé.</translation>
    </message>
    <message>
        <source>Loading Series</source>
        <translation>Chargement des séries</translation>
    </message>
    <message>
        <source>GET get_series_categories</source>
        <translation>GET get_series_categories</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>Loading series</source>
        <translation>Chargement des séries</translation>
    </message>
    <message>
        <source>GET get_series</source>
        <translation>GET get_series</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Series to the cache. The cache file may be locked.</source>
        <translation>Impossible d&apos;enregistrer les séries dans le cache. Le fichier de cache est peut-être verrouillé.</translation>
    </message>
    <message>
        <source>0 / %L1  ·  0%</source>
        <translation>0 / %L1  ·  0&#xa0;%</translation>
    </message>
    <message>
        <source>The server returned an error while syncing.</source>
        <translation>Le serveur a renvoyé une erreur pendant la synchronisation.</translation>
    </message>
    <message>
        <source>The playlist address must start with http:// or https://.</source>
        <translation>L&apos;adresse de la playlist doit commencer par http:// ou https://.</translation>
    </message>
    <message>
        <source>The reply to %1 is not a readable list (%2).</source>
        <translation>La réponse à %1 n&apos;est pas une liste lisible (%2).</translation>
    </message>
    <message>
        <source>The operation was cancelled before it finished.</source>
        <translation>L&apos;opération a été annulée avant de se terminer.</translation>
    </message>
    <message>
        <source>Unknown failure.</source>
        <translation>Échec inconnu.</translation>
    </message>
    <message>
        <source>The local cache for this playlist could not be read. Use Reload cache or Delete cache to start a fresh one.</source>
        <translation>Le cache local de cette playlist est illisible. Utilisez «&#xa0;Recharger le cache&#xa0;» ou «&#xa0;Supprimer le cache&#xa0;» pour en créer un nouveau.</translation>
    </message>
    <message>
        <source>The playlist download was cut off before the end. Nothing was changed; open the playlist again to retry.</source>
        <translation>Le téléchargement de la playlist a été interrompu avant la fin. Rien n&apos;a été modifié. Rouvrez la playlist pour réessayer.</translation>
    </message>
    <message numerus="yes">
        <source>The server didn&apos;t respond within %n seconds. Check your connection or try again.</source>
        <translation>
            <numerusform>Le serveur n&apos;a pas répondu dans un délai de %n seconde. Vérifiez votre connexion ou réessayez.</numerusform>
            <numerusform>Le serveur n&apos;a pas répondu dans un délai de %n secondes. Vérifiez votre connexion ou réessayez.</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading playlist again to confirm it</source>
        <translation>Nouveau téléchargement de la playlist pour la vérifier</translation>
    </message>
    <message>
        <source>The playlist download arrived damaged. Nothing was changed; open the playlist again to retry.</source>
        <translation>Le téléchargement de la playlist est arrivé endommagé. Rien n&apos;a été modifié. Rouvrez la playlist pour réessayer.</translation>
    </message>
    <message>
        <source>The playlist download may have been cut off: two downloads of it differed. Nothing was changed; open the playlist again to retry.</source>
        <translation>Le téléchargement de la playlist a peut-être été interrompu : deux téléchargements de celle-ci différaient. Rien n&apos;a été modifié. Rouvrez la playlist pour réessayer.</translation>
    </message>
    <message numerus="yes">
        <source>The server went silent for %n seconds while syncing. Check your connection or try again.</source>
        <translation>
            <numerusform>Le serveur n&apos;a plus rien envoyé pendant %n seconde lors de la synchronisation. Vérifiez votre connexion ou réessayez.</numerusform>
            <numerusform>Le serveur n&apos;a plus rien envoyé pendant %n secondes lors de la synchronisation. Vérifiez votre connexion ou réessayez.</numerusform>
        </translation>
    </message>
    <message>
        <source>The server sent the playlist compressed in a form this program cannot read. Nothing was changed; ask your provider for a plain or gzip-compressed playlist.</source>
        <translation>Le serveur a envoyé la playlist sous une forme compressée que ce programme ne sait pas lire. Rien n&apos;a été modifié ; demandez à votre fournisseur une playlist non compressée ou compressée en gzip.</translation>
    </message>
    <message>
        <source>The playlist is larger than the allowed %1 once decompressed. Nothing was changed; ask your provider for a smaller playlist, for example one with live channels only.</source>
        <translation>Une fois décompressée, la playlist dépasse la taille autorisée de %1. Rien n&apos;a été modifié ; demandez à votre fournisseur une playlist plus petite, par exemple avec les chaînes en direct uniquement.</translation>
    </message>
    <message>
        <source>The provider refused a second download, which is needed to confirm that the playlist arrived whole. Your stored channels were kept; open the playlist again later and the new list will be confirmed.</source>
        <translation>Le fournisseur a refusé un second téléchargement, nécessaire pour confirmer que la playlist est arrivée complète. Vos chaînes enregistrées ont été conservées ; rouvrez la playlist plus tard et la nouvelle liste sera confirmée.</translation>
    </message>
    <message>
        <source>The playlist&apos;s address or type changed, but its stored channels couldn&apos;t be cleared</source>
        <translation>L&apos;adresse ou le type de la playlist a changé, mais ses chaînes enregistrées n&apos;ont pas pu être effacées</translation>
    </message>
    <message>
        <source>The playlist&apos;s address or type changed, but its stored channels couldn&apos;t be cleared. Open the playlist again to retry.</source>
        <translation>L&apos;adresse ou le type de la playlist a changé, mais ses chaînes enregistrées n&apos;ont pas pu être effacées. Rouvrez la playlist pour réessayer.</translation>
    </message>
    <message>
        <source>%1: the disk is full. Free some disk space, then open the playlist again.</source>
        <translation>%1&#xa0;: le disque est plein. Libérez de l&apos;espace disque, puis rouvrez la playlist.</translation>
    </message>
    <message>
        <source>%1: the cache file is read-only. Make the program&apos;s data folder writable, then open the playlist again.</source>
        <translation>%1&#xa0;: le fichier de cache est en lecture seule. Rendez le dossier de données du programme accessible en écriture, puis rouvrez la playlist.</translation>
    </message>
    <message>
        <source>%1: the local cache for this playlist is damaged. Use Reload cache or Delete cache to start a fresh one.</source>
        <translation>%1&#xa0;: le cache local de cette playlist est endommagé. Utilisez «&#xa0;Recharger le cache&#xa0;» ou «&#xa0;Supprimer le cache&#xa0;» pour en créer un nouveau.</translation>
    </message>
    <message>
        <source>%1: the disk reported an error. Check the disk, then open the playlist again.</source>
        <translation>%1&#xa0;: le disque a signalé une erreur. Vérifiez le disque, puis rouvrez la playlist.</translation>
    </message>
    <message>
        <source>%1: another task held the cache file for too long. Open the playlist again to retry.</source>
        <translation>%1&#xa0;: une autre tâche a occupé le fichier de cache trop longtemps. Rouvrez la playlist pour réessayer.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the playlist to the cache</source>
        <translation>Impossible d&apos;enregistrer la playlist dans le cache</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1 categories to the cache</source>
        <translation>Impossible d&apos;enregistrer les catégories «&#xa0;%1&#xa0;» dans le cache</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Live TV channels to the cache</source>
        <translation>Impossible d&apos;enregistrer les chaînes de TV en direct dans le cache</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Movies to the cache</source>
        <translation>Impossible d&apos;enregistrer les films dans le cache</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Series to the cache</source>
        <translation>Impossible d&apos;enregistrer les séries dans le cache</translation>
    </message>
    <message>
        <source>Could not open the local cache for this playlist</source>
        <translation>Impossible d&apos;ouvrir le cache local de cette playlist</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the local cache for writing</source>
        <translation>Impossible d&apos;ouvrir le cache local en écriture</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the local cache for writing.</source>
        <translation>Impossible d&apos;ouvrir le cache local en écriture.</translation>
    </message>
    <message>
        <source>the playlist&apos;s saved state</source>
        <translation>l&apos;état enregistré de la playlist</translation>
    </message>
    <message>
        <source>your favorites</source>
        <translation>vos favoris</translation>
    </message>
    <message>
        <source>your watch progress</source>
        <translation>votre progression de visionnage</translation>
    </message>
    <message>
        <source>the playlist&apos;s categories</source>
        <translation>les catégories de la playlist</translation>
    </message>
    <message>
        <source>the playlist&apos;s groups</source>
        <translation>les groupes de la playlist</translation>
    </message>
    <message>
        <source>the stored channels, movies and series</source>
        <translation>les chaînes, films et séries enregistrés</translation>
    </message>
    <message>
        <source>the stored channels</source>
        <translation>les chaînes enregistrées</translation>
    </message>
    <message>
        <source>Part of the local cache for this playlist is damaged: %1. Use Reload cache to start a fresh cache that keeps what can still be read.</source>
        <translation>Une partie du cache local de cette playlist est endommagée&#xa0;: %1. Utilisez «&#xa0;Recharger le cache&#xa0;» pour créer un nouveau cache qui conserve ce qui peut encore être lu.</translation>
    </message>
    <message>
        <source>the program guide</source>
        <translation>le guide des programmes</translation>
    </message>
</context>
<context>
    <name>app::UpdateDownloader</name>
    <message>
        <source>Could not create the download file (%1).</source>
        <translation>Impossible de créer le fichier de téléchargement (%1).</translation>
    </message>
    <message>
        <source>The downloaded file is incomplete (%1 of %2 bytes).</source>
        <translation>Le fichier téléchargé est incomplet (%1 octets sur %2).</translation>
    </message>
    <message>
        <source>Could not write the download to disk (%1).</source>
        <translation>Impossible d&apos;écrire le téléchargement sur le disque (%1).</translation>
    </message>
    <message>
        <source>The download server responded with HTTP %1.</source>
        <translation>Le serveur de téléchargement a répondu avec le code HTTP %1.</translation>
    </message>
    <message>
        <source>The download failed (%1).</source>
        <translation>Le téléchargement a échoué (%1).</translation>
    </message>
    <message>
        <source>The downloaded file failed its integrity check.</source>
        <translation>Le fichier téléchargé n&apos;a pas passé la vérification d&apos;intégrité.</translation>
    </message>
    <message>
        <source>Could not save the installer (%1).</source>
        <translation>Impossible d&apos;enregistrer le programme d&apos;installation (%1).</translation>
    </message>
</context>
<context>
    <name>guide::EpgWorker</name>
    <message>
        <source>Could not open local cache.</source>
        <translation>Impossible d&apos;ouvrir le cache local.</translation>
    </message>
    <message>
        <source>Invalid EPG URL.</source>
        <translation>URL d&apos;EPG non valide.</translation>
    </message>
    <message>
        <source>Could not update local cache.</source>
        <translation>Impossible de mettre à jour le cache local.</translation>
    </message>
    <message>
        <source>Could not process the program guide.</source>
        <translation>Impossible de traiter le guide des programmes.</translation>
    </message>
    <message>
        <source>Empty EPG response.</source>
        <translation>Réponse EPG vide.</translation>
    </message>
    <message>
        <source>The program guide contains no programmes.</source>
        <translation>Le guide des programmes ne contient aucun programme.</translation>
    </message>
    <message>
        <source>The program guide could not be read completely (%1).</source>
        <translation>Le guide des programmes n&apos;a pas pu être lu entièrement (%1).</translation>
    </message>
    <message>
        <source>Database transaction failed to start.</source>
        <translation>Impossible de démarrer la transaction de la base de données.</translation>
    </message>
    <message>
        <source>Meta write failed.</source>
        <translation>Impossible d&apos;enregistrer l&apos;état du guide.</translation>
    </message>
    <message>
        <source>Empty gzip body.</source>
        <translation>Contenu gzip vide.</translation>
    </message>
    <message>
        <source>Gzip stream truncated.</source>
        <translation>Le flux gzip est tronqué.</translation>
    </message>
    <message>
        <source>Gzip decompression failed: %1</source>
        <translation>Échec de la décompression gzip : %1</translation>
    </message>
    <message>
        <source>The program guide is larger than the allowed %1 once decompressed.</source>
        <translation>Une fois décompressé, le guide des programmes dépasse la taille autorisée de %1.</translation>
    </message>
    <message>
        <source>The last guide update was interrupted.</source>
        <translation>La dernière mise à jour du guide des programmes a été interrompue.</translation>
    </message>
    <message>
        <source>The program guide came compressed in a form this program cannot read (%1).</source>
        <translation>Le guide des programmes est arrivé compressé sous une forme que ce programme ne sait pas lire (%1).</translation>
    </message>
    <message>
        <source>Could not save the program guide: the disk is full. Free some disk space, then try again.</source>
        <translation>Impossible d&apos;enregistrer le guide des programmes&#xa0;: le disque est plein. Libérez de l&apos;espace disque, puis réessayez.</translation>
    </message>
    <message>
        <source>Could not save the program guide: the cache file is read-only. Make the program&apos;s data folder writable, then try again.</source>
        <translation>Impossible d&apos;enregistrer le guide des programmes&#xa0;: le fichier de cache est en lecture seule. Rendez le dossier de données du programme accessible en écriture, puis réessayez.</translation>
    </message>
    <message>
        <source>Could not save the program guide: the local cache for this playlist is damaged. Use Reload cache or Delete cache to start a fresh one.</source>
        <translation>Impossible d&apos;enregistrer le guide des programmes&#xa0;: le cache local de cette playlist est endommagé. Utilisez «&#xa0;Recharger le cache&#xa0;» ou «&#xa0;Supprimer le cache&#xa0;» pour en créer un nouveau.</translation>
    </message>
    <message>
        <source>Could not save the program guide: the disk reported an error. Check the disk, then try again.</source>
        <translation>Impossible d&apos;enregistrer le guide des programmes&#xa0;: le disque a signalé une erreur. Vérifiez le disque, puis réessayez.</translation>
    </message>
    <message>
        <source>Could not save the program guide: another task held the cache file for too long.</source>
        <translation>Impossible d&apos;enregistrer le guide des programmes&#xa0;: une autre tâche a occupé le fichier de cache trop longtemps.</translation>
    </message>
</context>
<context>
    <name>human</name>
    <message>
        <source>Bad request format (HTTP 400). The server didn&apos;t understand the request.</source>
        <translation>Format de requête incorrect (HTTP 400). Le serveur n&apos;a pas compris la requête.</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP 401). Check your username and password.</source>
        <translation>Échec de l&apos;authentification (HTTP 401). Vérifiez votre nom d&apos;utilisateur et votre mot de passe.</translation>
    </message>
    <message>
        <source>Payment required (HTTP 402). Your subscription may be inactive.</source>
        <translation>Paiement requis (HTTP 402). Votre abonnement est peut-être inactif.</translation>
    </message>
    <message>
        <source>Access denied (HTTP 403). Your account may be expired or your IP may be blocked.</source>
        <translation>Accès refusé (HTTP 403). Votre compte a peut-être expiré ou votre adresse IP est peut-être bloquée.</translation>
    </message>
    <message>
        <source>The playlist URL was not found on the server (HTTP 404).</source>
        <translation>L&apos;URL de la playlist est introuvable sur le serveur (HTTP 404).</translation>
    </message>
    <message>
        <source>The server doesn&apos;t allow this method (HTTP 405).</source>
        <translation>Le serveur n&apos;autorise pas cette méthode (HTTP 405).</translation>
    </message>
    <message>
        <source>The server can&apos;t return the playlist in a usable format (HTTP 406).</source>
        <translation>Le serveur ne peut pas renvoyer la playlist dans un format exploitable (HTTP 406).</translation>
    </message>
    <message>
        <source>Proxy authentication required (HTTP 407).</source>
        <translation>Authentification proxy requise (HTTP 407).</translation>
    </message>
    <message>
        <source>The server timed out waiting for the request (HTTP 408).</source>
        <translation>Délai d&apos;attente de la requête dépassé côté serveur (HTTP 408).</translation>
    </message>
    <message>
        <source>Request conflicts with the server&apos;s state (HTTP 409).</source>
        <translation>La requête est en conflit avec l&apos;état du serveur (HTTP 409).</translation>
    </message>
    <message>
        <source>The playlist is permanently gone from the server (HTTP 410).</source>
        <translation>La playlist a définitivement disparu du serveur (HTTP 410).</translation>
    </message>
    <message>
        <source>The server requires a content length (HTTP 411).</source>
        <translation>Le serveur exige une longueur de contenu (HTTP 411).</translation>
    </message>
    <message>
        <source>A precondition failed (HTTP 412).</source>
        <translation>Une condition préalable a échoué (HTTP 412).</translation>
    </message>
    <message>
        <source>Request is too large (HTTP 413).</source>
        <translation>La requête est trop volumineuse (HTTP 413).</translation>
    </message>
    <message>
        <source>Request URL is too long (HTTP 414).</source>
        <translation>L&apos;URL de la requête est trop longue (HTTP 414).</translation>
    </message>
    <message>
        <source>Unsupported content type (HTTP 415).</source>
        <translation>Type de contenu non pris en charge (HTTP 415).</translation>
    </message>
    <message>
        <source>Requested range can&apos;t be satisfied (HTTP 416).</source>
        <translation>La plage demandée ne peut pas être satisfaite (HTTP 416).</translation>
    </message>
    <message>
        <source>The server couldn&apos;t meet the request&apos;s expectations (HTTP 417).</source>
        <translation>Le serveur n&apos;a pas pu satisfaire les attentes de la requête (HTTP 417).</translation>
    </message>
    <message>
        <source>The request was sent to the wrong server (HTTP 421).</source>
        <translation>La requête a été envoyée au mauvais serveur (HTTP 421).</translation>
    </message>
    <message>
        <source>The server understood the request but can&apos;t process it (HTTP 422).</source>
        <translation>Le serveur a compris la requête, mais ne peut pas la traiter (HTTP 422).</translation>
    </message>
    <message>
        <source>The resource is locked (HTTP 423).</source>
        <translation>La ressource est verrouillée (HTTP 423).</translation>
    </message>
    <message>
        <source>The server won&apos;t process an early request (HTTP 425).</source>
        <translation>Le serveur refuse de traiter une requête prématurée (HTTP 425).</translation>
    </message>
    <message>
        <source>The server requires an upgraded protocol (HTTP 426).</source>
        <translation>Le serveur exige une mise à niveau du protocole (HTTP 426).</translation>
    </message>
    <message>
        <source>The server requires a precondition (HTTP 428).</source>
        <translation>Le serveur exige une condition préalable (HTTP 428).</translation>
    </message>
    <message>
        <source>Too many requests. Wait a moment and try again (HTTP 429).</source>
        <translation>Trop de requêtes. Patientez un instant et réessayez (HTTP 429).</translation>
    </message>
    <message>
        <source>Request headers are too large (HTTP 431).</source>
        <translation>Les en-têtes de la requête sont trop volumineux (HTTP 431).</translation>
    </message>
    <message>
        <source>The content is legally unavailable (HTTP 451).</source>
        <translation>Le contenu est indisponible pour des raisons légales (HTTP 451).</translation>
    </message>
    <message>
        <source>The server crashed while processing the request (HTTP 500). Try again later.</source>
        <translation>Le serveur a planté lors du traitement de la requête (HTTP 500). Réessayez plus tard.</translation>
    </message>
    <message>
        <source>The server doesn&apos;t support this operation (HTTP 501).</source>
        <translation>Le serveur ne prend pas en charge cette opération (HTTP 501).</translation>
    </message>
    <message>
        <source>Bad gateway. The server got a bad response from upstream (HTTP 502).</source>
        <translation>Passerelle incorrecte. Le serveur a reçu une réponse incorrecte en amont (HTTP 502).</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable (HTTP 503). Try again later.</source>
        <translation>Le serveur est temporairement indisponible (HTTP 503). Réessayez plus tard.</translation>
    </message>
    <message>
        <source>Gateway timed out (HTTP 504). Try again later.</source>
        <translation>Délai de la passerelle dépassé (HTTP 504). Réessayez plus tard.</translation>
    </message>
    <message>
        <source>HTTP version not supported by the server (HTTP 505).</source>
        <translation>Version HTTP non prise en charge par le serveur (HTTP 505).</translation>
    </message>
    <message>
        <source>The server has a variant negotiation loop (HTTP 506).</source>
        <translation>Le serveur présente une boucle de négociation de variantes (HTTP 506).</translation>
    </message>
    <message>
        <source>The server is out of storage (HTTP 507).</source>
        <translation>Le serveur manque d&apos;espace de stockage (HTTP 507).</translation>
    </message>
    <message>
        <source>The server detected a request loop (HTTP 508).</source>
        <translation>Le serveur a détecté une boucle de requêtes (HTTP 508).</translation>
    </message>
    <message>
        <source>The server requires further request extensions (HTTP 510).</source>
        <translation>Le serveur exige des extensions de requête supplémentaires (HTTP 510).</translation>
    </message>
    <message>
        <source>Network authentication required (HTTP 511).</source>
        <translation>Authentification réseau requise (HTTP 511).</translation>
    </message>
    <message>
        <source>The server rejected the request (HTTP %1).</source>
        <translation>Le serveur a refusé la requête (HTTP %1).</translation>
    </message>
    <message>
        <source>Server error (HTTP %1). Try again later.</source>
        <translation>Erreur du serveur (HTTP %1). Réessayez plus tard.</translation>
    </message>
    <message>
        <source>Unexpected HTTP response: %1</source>
        <translation>Réponse HTTP inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <source>Network request failed.</source>
        <translation>La requête réseau a échoué.</translation>
    </message>
    <message>
        <source>The server returned an unexpected response.</source>
        <translation>Le serveur a renvoyé une réponse inattendue.</translation>
    </message>
    <message>
        <source>The server refused the connection. It may be down or blocking your IP.</source>
        <translation>Le serveur a refusé la connexion. Il est peut-être hors service ou bloque votre adresse IP.</translation>
    </message>
    <message>
        <source>The server closed the connection before the response was complete.</source>
        <translation>Le serveur a fermé la connexion avant la fin de la réponse.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find the server. The URL may be wrong or you may be offline.</source>
        <translation>Serveur introuvable. L&apos;URL est peut-être erronée ou vous êtes peut-être hors ligne.</translation>
    </message>
    <message>
        <source>Secure (HTTPS) connection failed. The certificate may be invalid or expired.</source>
        <translation>Échec de la connexion sécurisée (HTTPS). Le certificat est peut-être non valide ou expiré.</translation>
    </message>
    <message>
        <source>Your network connection is failing.</source>
        <translation>Votre connexion réseau est défaillante.</translation>
    </message>
    <message>
        <source>Background network requests are not allowed.</source>
        <translation>Les requêtes réseau en arrière-plan ne sont pas autorisées.</translation>
    </message>
    <message>
        <source>The server redirected too many times.</source>
        <translation>Le serveur a effectué trop de redirections.</translation>
    </message>
    <message>
        <source>The server redirected from HTTPS to HTTP, which is not allowed.</source>
        <translation>Le serveur a redirigé de HTTPS vers HTTP, ce qui n&apos;est pas autorisé.</translation>
    </message>
    <message>
        <source>An unknown network error occurred.</source>
        <translation>Une erreur réseau inconnue s&apos;est produite.</translation>
    </message>
    <message>
        <source>Proxy server error. Check your proxy settings.</source>
        <translation>Erreur du serveur proxy. Vérifiez vos paramètres de proxy.</translation>
    </message>
    <message>
        <source>The requested operation isn&apos;t permitted on this content.</source>
        <translation>L&apos;opération demandée n&apos;est pas autorisée sur ce contenu.</translation>
    </message>
    <message>
        <source>The server asked us to resend the request, which can&apos;t be done safely.</source>
        <translation>Le serveur a demandé de renvoyer la requête, ce qui ne peut pas être fait en toute sécurité.</translation>
    </message>
    <message>
        <source>Protocol error. The server&apos;s response is malformed.</source>
        <translation>Erreur de protocole. La réponse du serveur est mal formée.</translation>
    </message>
    <message>
        <source>Download timed out. The server stopped responding.</source>
        <translation>Délai de téléchargement dépassé. Le serveur ne répond plus.</translation>
    </message>
    <message>
        <source>Download timed out. The server didn&apos;t respond within 1 second.</source>
        <translation>Délai de téléchargement dépassé. Le serveur n&apos;a pas répondu dans un délai de 1 seconde.</translation>
    </message>
    <message numerus="yes">
        <source>Download timed out. The server didn&apos;t respond within %n seconds.</source>
        <translation>
            <numerusform>Délai de téléchargement dépassé. Le serveur n&apos;a pas répondu dans un délai de %n seconde.</numerusform>
            <numerusform>Délai de téléchargement dépassé. Le serveur n&apos;a pas répondu dans un délai de %n secondes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>net</name>
    <message>
        <source>The download is larger than the allowed %1.</source>
        <translation>Le téléchargement dépasse la taille autorisée de %1.</translation>
    </message>
    <message numerus="yes">
        <source>The download did not finish within the allowed %n seconds.</source>
        <translation>
            <numerusform>Le téléchargement ne s&apos;est pas terminé dans le délai autorisé de %n seconde.</numerusform>
            <numerusform>Le téléchargement ne s&apos;est pas terminé dans le délai autorisé de %n secondes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The download was too slow: less than %1 arrived in %n seconds.</source>
        <translation>
            <numerusform>Le téléchargement était trop lent&#xa0;: moins de %1 reçus en %n seconde.</numerusform>
            <numerusform>Le téléchargement était trop lent&#xa0;: moins de %1 reçus en %n secondes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>net::SpeedTest</name>
    <message>
        <source>Couldn&apos;t reach the speed test server.</source>
        <translation>Impossible de joindre le serveur de test de débit.</translation>
    </message>
    <message>
        <source>The speed test connection dropped.</source>
        <translation>La connexion du test de débit a été interrompue.</translation>
    </message>
</context>
<context>
    <name>oauthloopback</name>
    <message>
        <source>Bad Request</source>
        <translation>Requête incorrecte</translation>
    </message>
    <message>
        <source>Missing query parameters</source>
        <translation>Paramètres de requête manquants</translation>
    </message>
</context>
<context>
    <name>player::CastOverlay</name>
    <message>
        <source>Still searching. Make sure your TV and this device are on the same network.</source>
        <translation>Recherche en cours. Vérifiez que votre TV et cet appareil sont sur le même réseau.</translation>
    </message>
    <message>
        <source>Searching for cast devices...</source>
        <translation>Recherche d&apos;appareils de diffusion...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Cast to TV</source>
        <translation>Diffuser sur la TV</translation>
    </message>
</context>
<context>
    <name>player::EpisodePickerOverlay</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Previous season</source>
        <translation>Saison précédente</translation>
    </message>
    <message>
        <source>Next season</source>
        <translation>Saison suivante</translation>
    </message>
    <message>
        <source>Browse seasons</source>
        <translation>Parcourir les saisons</translation>
    </message>
    <message>
        <source>Seasons</source>
        <translation>Saisons</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Épisodes</translation>
    </message>
    <message>
        <source>E%1</source>
        <translation>É%1</translation>
    </message>
</context>
<context>
    <name>player::EqualizerPanel</name>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Pre</source>
        <comment>equalizer column of the preamplifier gain; as short as possible</comment>
        <translation>Préampli</translation>
    </message>
</context>
<context>
    <name>player::MultiScreenWindow</name>
    <message>
        <source>Multi Screen</source>
        <translation>Multi-écran</translation>
    </message>
    <message>
        <source>No Streams Yet</source>
        <translation>Aucun flux pour le moment</translation>
    </message>
    <message numerus="yes">
        <source>Right-click a live channel and choose Play in Multi Screen. Up to %n streams can play at once.</source>
        <translation>
            <numerusform>Faites un clic droit sur une chaîne en direct et choisissez Lire en multi-écran. Jusqu&apos;à %n flux peut être lu à la fois.</numerusform>
            <numerusform>Faites un clic droit sur une chaîne en direct et choisissez Lire en multi-écran. Jusqu&apos;à %n flux peuvent être lus à la fois.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>player::PipPlaceholder</name>
    <message>
        <source>Playing in picture-in-picture</source>
        <translation>Lecture en mode image dans l&apos;image</translation>
    </message>
</context>
<context>
    <name>player::PipWindow</name>
    <message>
        <source>Picture in Picture</source>
        <translation>Image dans l&apos;image</translation>
    </message>
</context>
<context>
    <name>player::PlaybackBadgeRow</name>
    <message>
        <source>%1%2 ms</source>
        <translation>%1%2 ms</translation>
    </message>
    <message>
        <source>%1%2 s</source>
        <translation>%1%2 s</translation>
    </message>
</context>
<context>
    <name>player::Player</name>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>Fermer le lecteur</translation>
    </message>
    <message>
        <source>Episode %1</source>
        <translation>Épisode %1</translation>
    </message>
    <message>
        <source>Next episode %1</source>
        <translation>Épisode suivant %1</translation>
    </message>
    <message>
        <source>Next episode</source>
        <translation>Épisode suivant</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Could not play stream</source>
        <translation>Impossible de lire le flux</translation>
    </message>
    <message>
        <source>Stream did not start</source>
        <translation>Le flux n&apos;a pas démarré</translation>
    </message>
    <message>
        <source>Timed out waiting for the stream</source>
        <translation>Délai d&apos;attente du flux dépassé</translation>
    </message>
    <message>
        <source>The live source closed the connection.</source>
        <translation>La source en direct a fermé la connexion.</translation>
    </message>
    <message>
        <source>Casting unavailable</source>
        <translation>Diffusion indisponible</translation>
    </message>
    <message>
        <source>Chromecast is turned off on the VLC 4.0 engine because that build is not yet stable. This is a VLC limitation, not the app. Switch to VLC 3.0 in Settings; VLC 4.0 support will return with its stable release.</source>
        <translation>Chromecast est désactivé avec le moteur VLC 4.0, car cette version n&apos;est pas encore stable. Il s&apos;agit d&apos;une limitation de VLC, pas de l&apos;application. Passez à VLC 3.0 dans les paramètres&#xa0;; la prise en charge de VLC 4.0 reviendra avec sa version stable.</translation>
    </message>
    <message>
        <source>Chromecast is not available on the VLC 2.x engine. Switch to the VLC 3.0 engine in Settings to cast.</source>
        <translation>Chromecast n&apos;est pas disponible avec le moteur VLC 2.x. Passez au moteur VLC 3.0 dans les paramètres pour diffuser.</translation>
    </message>
    <message>
        <source>Casting is off</source>
        <translation>La diffusion est désactivée</translation>
    </message>
    <message>
        <source>Turn on Chromecast in Settings, then restart the app.</source>
        <translation>Activez Chromecast dans les paramètres, puis redémarrez l&apos;application.</translation>
    </message>
    <message>
        <source>Start playback first</source>
        <translation>Lancez d&apos;abord la lecture</translation>
    </message>
    <message>
        <source>Casting sends what you&apos;re watching to your TV. Open a channel or video first, then cast it. Devices on your network are discovered once playback starts.</source>
        <translation>La diffusion envoie ce que vous regardez vers votre TV. Ouvrez d&apos;abord une chaîne ou une vidéo, puis diffusez-la. Les appareils de votre réseau sont détectés dès que la lecture commence.</translation>
    </message>
    <message>
        <source>Casting to %1</source>
        <translation>Diffusion sur %1</translation>
    </message>
    <message>
        <source>Casting failed</source>
        <translation>Échec de la diffusion</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the device. Back to local playback.</source>
        <translation>Impossible de joindre l&apos;appareil. Retour à la lecture locale.</translation>
    </message>
    <message>
        <source>The stream ended without any picture or sound. It may be damaged or in a format that cannot be played. Try again later or ask your provider.</source>
        <translation>Le flux s&apos;est terminé sans image ni son. Il est peut-être endommagé ou dans un format illisible. Réessayez plus tard ou contactez votre fournisseur.</translation>
    </message>
    <message>
        <source>Stream stopped early</source>
        <translation>Flux arrêté avant la fin</translation>
    </message>
    <message>
        <source>The stream stopped at %1 of %2, before its end. The connection may have dropped or the file may be incomplete. Try again to continue watching.</source>
        <translation>Le flux s&apos;est arrêté à %1 sur %2, avant la fin. La connexion a peut-être été coupée ou le fichier est incomplet. Réessayez pour reprendre la lecture.</translation>
    </message>
    <message>
        <source>The stream stopped before it reached %1 of %2. The connection may have dropped or the file may be incomplete. Try again to continue watching.</source>
        <translation>Le flux s&apos;est arrêté avant d&apos;atteindre %1 sur %2. La connexion a peut-être été coupée ou le fichier est incomplet. Réessayez pour reprendre la lecture.</translation>
    </message>
    <message>
        <source>Can&apos;t continue where you left off</source>
        <translation>Impossible de reprendre là où vous en étiez</translation>
    </message>
    <message>
        <source>This stream cannot jump to %1, so it plays from the start. Your place is kept.</source>
        <translation>Ce flux ne peut pas aller à %1 : il est lu depuis le début. Votre position est conservée.</translation>
    </message>
</context>
<context>
    <name>player::PlayerActionMenu</name>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>0 ms</source>
        <translation>0 ms</translation>
    </message>
    <message>
        <source>%1%2 ms</source>
        <translation>%1%2 ms</translation>
    </message>
    <message>
        <source>0 s</source>
        <translation>0 s</translation>
    </message>
    <message>
        <source>%1%2 s</source>
        <translation>%1%2 s</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Vitesse de lecture</translation>
    </message>
    <message>
        <source>Track delay</source>
        <translation>Décalage des pistes</translation>
    </message>
    <message>
        <source>Video settings</source>
        <translation>Paramètres vidéo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Sous-titres</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>player::PlayerControlBar</name>
    <message>
        <source>Restart stream</source>
        <translation>Relancer le flux</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Lecture / Pause</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>Pistes audio</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Aucune piste audio</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Sous-titres</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Aucun sous-titre</translation>
    </message>
    <message>
        <source>Exit picture in picture</source>
        <translation>Quitter l&apos;image dans l&apos;image</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation>Image dans l&apos;image</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Couper / Rétablir le son</translation>
    </message>
    <message>
        <source>Cast to device</source>
        <translation>Diffuser sur un appareil</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Vitesse de lecture</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Infos sur le flux</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Épisodes</translation>
    </message>
    <message>
        <source>Channel list</source>
        <translation>Liste des chaînes</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Activer/désactiver le plein écran</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>Revenir au direct</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>player::PlayerEndedOverlay</name>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Would you like to watch it again?</source>
        <translation>Voulez-vous le regarder à nouveau&#xa0;?</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Revoir</translation>
    </message>
</context>
<context>
    <name>player::PlayerTrackOverlay</name>
    <message>
        <source>Tracks</source>
        <translation>Pistes</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Aucune piste audio</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Aucun sous-titre</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Sous-titres</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Piste %1</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
</context>
<context>
    <name>player::ResumeOverlay</name>
    <message>
        <source>Continue watching?</source>
        <translation>Reprendre la lecture&#xa0;?</translation>
    </message>
    <message>
        <source>Continue · %1</source>
        <translation>Reprendre · %1</translation>
    </message>
    <message>
        <source>You left off at %1.</source>
        <translation>Vous vous êtes arrêté à %1.</translation>
    </message>
</context>
<context>
    <name>player::SeekSkipButton</name>
    <message>
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>player::SleepTimer</name>
    <message>
        <source>%1m</source>
        <comment>minutes, abbreviated</comment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <comment>hours and minutes, abbreviated</comment>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1h</source>
        <comment>hours, abbreviated</comment>
        <translation>%1 h</translation>
    </message>
</context>
<context>
    <name>player::StreamInfoOverlay</name>
    <message>
        <source>%1 corr · %2 disc</source>
        <translation>%1 corr. · %2 disc.</translation>
    </message>
    <message>
        <source>v %1 / a %2</source>
        <translation>v %1 / a %2</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Timeshift</source>
        <translation>Timeshift</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>Mise en mémoire tampon</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stéréo</translation>
    </message>
    <message>
        <source>%1 ch</source>
        <translation>%1 canaux</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Infos sur le flux</translation>
    </message>
    <message>
        <source>SOURCE URL</source>
        <translation>URL SOURCE</translation>
    </message>
    <message>
        <source>Stream type</source>
        <translation>Type de flux</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Format d&apos;image</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Fréquence d&apos;images</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Codec vidéo</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Codec audio</translation>
    </message>
    <message>
        <source>Channels</source>
        <comment>audio channels of the stream</comment>
        <translation>Canaux</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Fréquence d&apos;échantillonnage</translation>
    </message>
    <message>
        <source>Input bitrate</source>
        <translation>Débit d&apos;entrée</translation>
    </message>
    <message>
        <source>Demux bitrate</source>
        <translation>Débit du démultiplexeur</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>Tampon</translation>
    </message>
    <message>
        <source>Dropped frames</source>
        <translation>Images perdues</translation>
    </message>
    <message>
        <source>Displayed frames</source>
        <translation>Images affichées</translation>
    </message>
    <message>
        <source>Lost audio buffers</source>
        <translation>Tampons audio perdus</translation>
    </message>
    <message>
        <source>Stream health</source>
        <translation>État du flux</translation>
    </message>
    <message>
        <source>Decoded</source>
        <translation>Décodé</translation>
    </message>
    <message>
        <source>Data read</source>
        <translation>Données lues</translation>
    </message>
</context>
<context>
    <name>player::VideoSettingsOverlay</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Save to playlist</source>
        <translation>Enregistrer pour la playlist</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Désentrelacement</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Égaliseur</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
</context>
<context>
    <name>player::VlcController</name>
    <message>
        <source>Could not load libvlc from %1</source>
        <translation>Impossible de charger libvlc depuis %1</translation>
    </message>
    <message>
        <source>libvlc_new returned null</source>
        <translation>libvlc_new a renvoyé null</translation>
    </message>
    <message>
        <source>libvlc_media_player_new returned null</source>
        <translation>libvlc_media_player_new a renvoyé null</translation>
    </message>
    <message>
        <source>VLC playback error</source>
        <translation>Erreur de lecture VLC</translation>
    </message>
</context>
<context>
    <name>playlist</name>
    <message>
        <source>Not a valid M3U playlist (no #EXTM3U or entries)</source>
        <translation>Ce n&apos;est pas une playlist M3U valide (ni #EXTM3U ni entrées)</translation>
    </message>
    <message>
        <source>Cannot open file: %1</source>
        <translation>Impossible d&apos;ouvrir le fichier : %1</translation>
    </message>
</context>
<context>
    <name>storage</name>
    <message>
        <source>Uncategorized</source>
        <translation>Sans catégorie</translation>
    </message>
</context>
<context>
    <name>storage::SyncWorker</name>
    <message>
        <source>Clearing old cache</source>
        <translation>Suppression de l&apos;ancien cache</translation>
    </message>
    <message>
        <source>Saving categories</source>
        <translation>Enregistrement des catégories</translation>
    </message>
    <message>
        <source>Saving channels</source>
        <translation>Enregistrement des chaînes</translation>
    </message>
</context>
<context>
    <name>theme::scheme</name>
    <message>
        <source>Coral</source>
        <translation>Corail</translation>
    </message>
    <message>
        <source>Saffron</source>
        <translation>Safran</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Cramoisi</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rose vif</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Sarcelle</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Ciel</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Citron vert</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Ambre</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>Ardoise</translation>
    </message>
</context>
<context>
    <name>xui::AccountView</name>
    <message>
        <source>General info</source>
        <translation>Informations générales</translation>
    </message>
    <message>
        <source>EPG settings</source>
        <translation>Paramètres EPG</translation>
    </message>
    <message>
        <source>Playlist settings</source>
        <translation>Paramètres de la playlist</translation>
    </message>
    <message>
        <source>Player settings</source>
        <translation>Paramètres du lecteur</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Connexions</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personnaliser</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>xui::AppChromeBar</name>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Your playlist is updating</source>
        <translation>Votre playlist est en cours de mise à jour</translation>
    </message>
</context>
<context>
    <name>xui::CategoryBrowserView</name>
    <message>
        <source>Live</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Films</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Chaînes</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Search in category</source>
        <translation>Rechercher dans la catégorie</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Toutes les chaînes</translation>
    </message>
    <message>
        <source>All Movies</source>
        <translation>Tous les films</translation>
    </message>
    <message>
        <source>All Series</source>
        <translation>Toutes les séries</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <source>Lock category</source>
        <translation>Verrouiller la catégorie</translation>
    </message>
    <message>
        <source>Unlock category</source>
        <translation>Déverrouiller la catégorie</translation>
    </message>
    <message>
        <source>Hide category</source>
        <translation>Masquer la catégorie</translation>
    </message>
    <message>
        <source>Parental password required</source>
        <translation>Mot de passe parental requis</translation>
    </message>
    <message>
        <source>Set a parental password in Settings, under Parental control, before locking categories.</source>
        <translation>Définissez un mot de passe parental dans les paramètres, sous Contrôle parental, avant de verrouiller des catégories.</translation>
    </message>
    <message numerus="yes">
        <source>Search in %Ln categories</source>
        <translation>
            <numerusform>Rechercher dans %Ln catégorie</numerusform>
            <numerusform>Rechercher dans %Ln catégories</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::ColorEditor</name>
    <message>
        <source>H</source>
        <comment>hue</comment>
        <translation>T</translation>
    </message>
    <message>
        <source>Hue (degrees)</source>
        <translation>Teinte (degrés)</translation>
    </message>
    <message>
        <source>S</source>
        <comment>saturation</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>Saturation (%)</source>
        <translation>Saturation (%)</translation>
    </message>
    <message>
        <source>B</source>
        <comment>brightness</comment>
        <translation>L</translation>
    </message>
    <message>
        <source>Brightness (%)</source>
        <translation>Luminosité (%)</translation>
    </message>
    <message>
        <source>R</source>
        <comment>red</comment>
        <translation>R</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>G</source>
        <comment>green</comment>
        <translation>V</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>B</source>
        <comment>blue</comment>
        <translation>B</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
</context>
<context>
    <name>xui::ColorPickerField</name>
    <message>
        <source>Pick a color</source>
        <translation>Choisir une couleur</translation>
    </message>
</context>
<context>
    <name>xui::ConnectionsPanel</name>
    <message>
        <source>from playlist URL (HTTPS)</source>
        <translation>depuis l&apos;URL de la playlist (HTTPS)</translation>
    </message>
    <message>
        <source>from playlist URL</source>
        <translation>depuis l&apos;URL de la playlist</translation>
    </message>
    <message>
        <source>from server</source>
        <translation>depuis le serveur</translation>
    </message>
    <message>
        <source>from server (HTTPS)</source>
        <translation>depuis le serveur (HTTPS)</translation>
    </message>
    <message>
        <source>MPEG-TS</source>
        <translation>MPEG-TS</translation>
    </message>
    <message>
        <source>HLS (M3U8)</source>
        <translation>HLS (M3U8)</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Compatibilité</translation>
    </message>
    <message>
        <source>Playlist API</source>
        <translation>API de la playlist</translation>
    </message>
    <message>
        <source>Sent when this app contacts your provider, including the playlist download and API calls.</source>
        <translation>Envoyé lorsque l&apos;application contacte votre fournisseur, y compris pour le téléchargement de la playlist et les appels d&apos;API.</translation>
    </message>
    <message>
        <source>HTTP User-Agent header sent when downloading the playlist and making API calls (live URLs, auth, catalog). Some providers block unknown agents; leave empty to use the app default.</source>
        <translation>En-tête HTTP User-Agent envoyé lors du téléchargement de la playlist et des appels d&apos;API (URL en direct, authentification, catalogue). Certains fournisseurs bloquent les agents inconnus&#xa0;; laissez vide pour utiliser celui de l&apos;application par défaut.</translation>
    </message>
    <message>
        <source>Give up on a playlist or API request if no data arrives in time.</source>
        <translation>Abandonner une requête de playlist ou d&apos;API si aucune donnée n&apos;arrive à temps.</translation>
    </message>
    <message>
        <source>How long to wait for the first byte from a playlist or API request before treating it as failed. Increase on slow networks; zero uses the built-in default.</source>
        <translation>Durée d&apos;attente du premier octet d&apos;une requête de playlist ou d&apos;API avant de la considérer comme échouée. Augmentez-la sur les réseaux lents&#xa0;; zéro utilise la valeur intégrée par défaut.</translation>
    </message>
    <message>
        <source>EPG</source>
        <translation>EPG</translation>
    </message>
    <message>
        <source>Sent when downloading the program guide for this playlist.</source>
        <translation>Envoyé lors du téléchargement du guide des programmes de cette playlist.</translation>
    </message>
    <message>
        <source>User-Agent for program guide downloads. Only some external XMLTV hosts check this header.</source>
        <translation>User-Agent pour les téléchargements du guide des programmes. Seuls certains hébergeurs XMLTV externes vérifient cet en-tête.</translation>
    </message>
    <message>
        <source>Give up on a guide download if it stalls without data.</source>
        <translation>Abandonner un téléchargement du guide s&apos;il se bloque sans données.</translation>
    </message>
    <message>
        <source>Same limit for guide downloads, which can be large and slow on busy providers.</source>
        <translation>Même limite pour les téléchargements du guide, qui peuvent être volumineux et lents chez les fournisseurs très sollicités.</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Sent when fetching channel logos and poster artwork.</source>
        <translation>Envoyé lors de la récupération des logos de chaînes et des affiches.</translation>
    </message>
    <message>
        <source>User-Agent for poster and channel logo requests. Useful when a CDN rejects the default agent.</source>
        <translation>User-Agent pour les requêtes d&apos;affiches et de logos de chaînes. Utile lorsqu&apos;un CDN refuse l&apos;agent par défaut.</translation>
    </message>
    <message>
        <source>Give up on an artwork download if it stalls without data.</source>
        <translation>Abandonner le téléchargement d&apos;une image s&apos;il se bloque sans données.</translation>
    </message>
    <message>
        <source>Same limit for artwork downloads. Lower values fail faster on dead image links.</source>
        <translation>Même limite pour les téléchargements d&apos;images. Des valeurs plus basses échouent plus vite sur les liens d&apos;images morts.</translation>
    </message>
    <message>
        <source>Endpoint the player connects to when streaming. The host you entered and the one the API reports can differ, in which case both are valid choices.</source>
        <translation>Point d&apos;accès auquel le lecteur se connecte pour lire les flux. L&apos;hôte que vous avez saisi et celui indiqué par l&apos;API peuvent différer&#xa0;; dans ce cas, les deux sont des choix valides.</translation>
    </message>
    <message>
        <source>MPEG-TS and HLS use the standard /live/ path with the matching extension. Compatibility drops /live/ and the extension, useful when an ISP blocks the /live/ route.</source>
        <translation>MPEG-TS et HLS utilisent le chemin standard /live/ avec l&apos;extension correspondante. Compatibilité supprime /live/ et l&apos;extension, ce qui est utile lorsqu&apos;un FAI bloque la route /live/.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Rétablir les valeurs par défaut de ces champs, puis cliquer sur Enregistrer pour appliquer</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Modifications en attente · cliquez sur Enregistrer pour appliquer</translation>
    </message>
    <message>
        <source>Default · %1 s</source>
        <translation>Par défaut · %1 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Live streaming</source>
        <translation>Streaming en direct</translation>
    </message>
    <message>
        <source>User agents</source>
        <translation>User-Agents</translation>
    </message>
    <message>
        <source>Connection timeouts</source>
        <translation>Délais de connexion</translation>
    </message>
    <message>
        <source>Stream host</source>
        <translation>Hôte des flux</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Afficher les infos</translation>
    </message>
    <message>
        <source>Some providers expose a different host for streams than the API server you logged into. Pick the endpoint that actually plays for you. Changing host only affects live streams, not catalog sync.</source>
        <translation>Certains fournisseurs proposent pour les flux un hôte différent du serveur d&apos;API auquel vous vous êtes connecté. Choisissez le point d&apos;accès qui fonctionne réellement chez vous. Changer d&apos;hôte n&apos;affecte que les flux en direct, pas la synchronisation du catalogue.</translation>
    </message>
    <message>
        <source>Stream format</source>
        <translation>Format du flux</translation>
    </message>
    <message>
        <source>Leave empty to use the default.</source>
        <translation>Laissez vide pour utiliser la valeur par défaut.</translation>
    </message>
    <message>
        <source>(no endpoint available)</source>
        <translation>(aucun point d&apos;accès disponible)</translation>
    </message>
    <message>
        <source>Could not save: the settings file cannot be written.</source>
        <translation>Enregistrement impossible&#xa0;: le fichier des paramètres ne peut pas être écrit.</translation>
    </message>
</context>
<context>
    <name>xui::CustomizePanel</name>
    <message>
        <source>Search result limit</source>
        <translation>Limite de résultats de recherche</translation>
    </message>
    <message>
        <source>How many matches each category shows for a search.</source>
        <translation>Nombre de résultats affichés par catégorie lors d&apos;une recherche.</translation>
    </message>
    <message>
        <source>Caps how many results appear per category (Live, Movies, Series) when you search. Higher values or Unlimited can slow searches on very large playlists. Takes effect on your next search.</source>
        <translation>Limite le nombre de résultats affichés par catégorie (Direct, Films, Séries) lors d&apos;une recherche. Des valeurs élevées ou Illimité peuvent ralentir les recherches sur les très grandes playlists. Prend effet à votre prochaine recherche.</translation>
    </message>
    <message>
        <source>Confirm before closing the player</source>
        <translation>Confirmer avant de fermer le lecteur</translation>
    </message>
    <message>
        <source>Ask before stopping a stream you are watching.</source>
        <translation>Demander avant d&apos;arrêter un flux en cours de visionnage.</translation>
    </message>
    <message>
        <source>When on, closing a movie or series while it is playing asks for confirmation first. Turn it off to close right away.</source>
        <translation>Si cette option est activée, fermer un film ou une série en cours de lecture demande d&apos;abord une confirmation. Désactivez-la pour fermer immédiatement.</translation>
    </message>
    <message>
        <source>Auto play next episode</source>
        <translation>Lecture automatique de l&apos;épisode suivant</translation>
    </message>
    <message>
        <source>Jump to the next episode automatically as the current one ends.</source>
        <translation>Passer automatiquement à l&apos;épisode suivant à la fin de l&apos;épisode en cours.</translation>
    </message>
    <message>
        <source>When on, the next episode starts on its own shortly before the current one finishes. Applies to series, not movies or live.</source>
        <translation>Si cette option est activée, l&apos;épisode suivant démarre de lui-même peu avant la fin de l&apos;épisode en cours. S&apos;applique aux séries, pas aux films ni au direct.</translation>
    </message>
    <message>
        <source>Switch before the end</source>
        <translation>Passer avant la fin</translation>
    </message>
    <message>
        <source>How many seconds before the end the next episode takes over.</source>
        <translation>Moment, en secondes avant la fin, où l&apos;épisode suivant prend le relais.</translation>
    </message>
    <message>
        <source>The next episode takes over this many seconds before the current one ends, so there is no gap between them.</source>
        <translation>L&apos;épisode suivant prend le relais ce nombre de secondes avant la fin de l&apos;épisode en cours, pour qu&apos;il n&apos;y ait aucune coupure entre les deux.</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Afficher les infos</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Rétablir les valeurs par défaut de ces champs, puis cliquer sur Enregistrer pour appliquer</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Modifications en attente · cliquez sur Enregistrer pour appliquer</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Dialogs</source>
        <translation>Boîtes de dialogue</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Illimité</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message numerus="yes">
        <source>%n results</source>
        <translation>
            <numerusform>%n résultat</numerusform>
            <numerusform>%n résultats</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not save: the settings file cannot be written.</source>
        <translation>Enregistrement impossible&#xa0;: le fichier des paramètres ne peut pas être écrit.</translation>
    </message>
</context>
<context>
    <name>xui::DetailMovieInfoPanel</name>
    <message>
        <source>Cast: %1</source>
        <translation>Distribution&#xa0;: %1</translation>
    </message>
    <message>
        <source>Director: %1</source>
        <translation>Réalisation&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>xui::DetailPage</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>Fermer le lecteur</translation>
    </message>
    <message>
        <source>This will stop the stream you&apos;re watching. Are you sure?</source>
        <translation>Cela arrêtera le flux que vous regardez. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Keep watching</source>
        <translation>Continuer à regarder</translation>
    </message>
    <message>
        <source>Sleep timer · stops in %1</source>
        <translation>Minuterie de mise en veille · arrêt dans %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Minuterie de mise en veille</translation>
    </message>
    <message>
        <source>Could not build a URL for &quot;%1&quot;.</source>
        <translation>Impossible de créer une URL pour «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Getting information</source>
        <translation>Récupération des informations</translation>
    </message>
    <message>
        <source>Watch Trailer</source>
        <translation>Voir la bande-annonce</translation>
    </message>
    <message>
        <source>Clear watch history</source>
        <translation>Effacer l&apos;historique de visionnage</translation>
    </message>
    <message>
        <source>Scene preview</source>
        <translation>Aperçu des scènes</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Infos sur le flux</translation>
    </message>
    <message>
        <source>Movie details cannot be loaded right now.</source>
        <translation>Impossible de charger les détails du film pour le moment.</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>Non connecté.</translation>
    </message>
    <message>
        <source>Series details cannot be loaded right now.</source>
        <translation>Impossible de charger les détails de la série pour le moment.</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot; from your favorites.</source>
        <translation>Impossible de retirer «&#xa0;%1&#xa0;» de vos favoris.</translation>
    </message>
    <message>
        <source>Could not add &quot;%1&quot; to your favorites.</source>
        <translation>Impossible d&apos;ajouter «&#xa0;%1&#xa0;» à vos favoris.</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Forget your resume positions for every episode of &quot;%1&quot;? This cannot be undone.</source>
        <translation>Oublier vos positions de reprise pour tous les épisodes de «&#xa0;%1&#xa0;»&#xa0;? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Forget your resume position for &quot;%1&quot;? This cannot be undone.</source>
        <translation>Oublier votre position de reprise pour «&#xa0;%1&#xa0;»&#xa0;? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Watch history cleared.</source>
        <translation>Historique de visionnage effacé.</translation>
    </message>
    <message>
        <source>Playback stopped</source>
        <translation>Lecture arrêtée</translation>
    </message>
    <message>
        <source>Your stream was stopped by the sleep timer.</source>
        <translation>Votre flux a été arrêté par la minuterie de mise en veille.</translation>
    </message>
</context>
<context>
    <name>xui::DetailSeriesInfoPanel</name>
    <message>
        <source>%1 min/ep</source>
        <translation>%1 min/ép.</translation>
    </message>
    <message>
        <source>Cast: %1</source>
        <translation>Distribution&#xa0;: %1</translation>
    </message>
    <message>
        <source>Director: %1</source>
        <translation>Réalisation&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>xui::DetailSeriesPanel</name>
    <message>
        <source>Episode · %1</source>
        <translation>Épisode · %1</translation>
    </message>
</context>
<context>
    <name>xui::DialogHeader</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>xui::EpgGuideDrawer</name>
    <message>
        <source>This channel has no EPG identifier, so no programme data is available.</source>
        <translation>Cette chaîne n&apos;a pas d&apos;identifiant EPG&#xa0;; aucune donnée de programme n&apos;est donc disponible.</translation>
    </message>
    <message>
        <source>Programme guide isn&apos;t available yet. Try again in a moment.</source>
        <translation>Le guide des programmes n&apos;est pas encore disponible. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>No programmes for this day.</source>
        <translation>Aucun programme pour ce jour.</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Chaîne</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>ddd, MMM d</source>
        <translation>ddd d MMM</translation>
    </message>
    <message>
        <source>PROGRAM GUIDE</source>
        <translation>GUIDE DES PROGRAMMES</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>xui::EpgNowNextStrip</name>
    <message>
        <source>Next</source>
        <comment>the programme that follows the one on air, not a button to go on</comment>
        <translation>À suivre</translation>
    </message>
</context>
<context>
    <name>xui::EpgSettingsPanel</name>
    <message>
        <source>Manual refresh</source>
        <translation>Actualisation manuelle</translation>
    </message>
    <message>
        <source>Force re-download now.</source>
        <translation>Forcer un nouveau téléchargement maintenant.</translation>
    </message>
    <message>
        <source>Force the player to re-download the program guide for this playlist, even if the cache hasn&apos;t expired yet.</source>
        <translation>Forcer le lecteur à retélécharger le guide des programmes de cette playlist, même si le cache n&apos;a pas encore expiré.</translation>
    </message>
    <message>
        <source>Enable EPG fetching</source>
        <translation>Activer la récupération de l&apos;EPG</translation>
    </message>
    <message>
        <source>Download program guide data for this playlist.</source>
        <translation>Télécharger les données du guide des programmes pour cette playlist.</translation>
    </message>
    <message>
        <source>Master switch for this playlist. When off the app stops downloading new program guide data but keeps anything already cached.</source>
        <translation>Interrupteur principal pour cette playlist. Lorsqu&apos;il est désactivé, l&apos;application cesse de télécharger de nouvelles données du guide des programmes, mais conserve celles déjà en cache.</translation>
    </message>
    <message>
        <source>EPG source</source>
        <translation>Source de l&apos;EPG</translation>
    </message>
    <message>
        <source>Where this playlist&apos;s program guide comes from.</source>
        <translation>Provenance du guide des programmes de cette playlist.</translation>
    </message>
    <message>
        <source>Provider EPG uses the guide served by your provider. XMLTV URL downloads guide data from a separate file you specify. Changing the source discards stale cache on the next refresh.</source>
        <translation>EPG du fournisseur utilise le guide fourni par votre fournisseur. URL XMLTV télécharge les données du guide depuis un fichier distinct que vous indiquez. Changer de source supprime le cache obsolète lors de la prochaine actualisation.</translation>
    </message>
    <message>
        <source>Used when source is XMLTV URL.</source>
        <translation>Utilisé lorsque la source est URL XMLTV.</translation>
    </message>
    <message>
        <source>Refresh interval</source>
        <translation>Intervalle d&apos;actualisation</translation>
    </message>
    <message>
        <source>How often this device redownloads the guide.</source>
        <translation>Fréquence à laquelle cet appareil retélécharge le guide.</translation>
    </message>
    <message>
        <source>Minimum wait before this device automatically re-downloads the program guide in the background. Manual refresh can always fetch sooner.</source>
        <translation>Délai minimal avant que cet appareil retélécharge automatiquement le guide des programmes en arrière-plan. L&apos;actualisation manuelle peut toujours le récupérer plus tôt.</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Décalage horaire</translation>
    </message>
    <message>
        <source>Offset every programme time by this many hours.</source>
        <translation>Décaler l&apos;heure de chaque programme de ce nombre d&apos;heures.</translation>
    </message>
    <message>
        <source>Shifts every programme start and end time by the chosen offset. Use when guide times are consistently early or late compared to what actually airs.</source>
        <translation>Décale l&apos;heure de début et de fin de chaque programme du décalage choisi. À utiliser lorsque les horaires du guide sont systématiquement en avance ou en retard par rapport à la diffusion réelle.</translation>
    </message>
    <message>
        <source>Show now-playing on channel cards</source>
        <translation>Afficher le programme en cours sur les vignettes des chaînes</translation>
    </message>
    <message>
        <source>Current programme under each title.</source>
        <translation>Programme en cours sous chaque titre.</translation>
    </message>
    <message>
        <source>Display the current programme name and a thin progress bar under each live channel&apos;s title.</source>
        <translation>Afficher le nom du programme en cours et une fine barre de progression sous le titre de chaque chaîne en direct.</translation>
    </message>
    <message>
        <source>EPG time display</source>
        <translation>Affichage des horaires de l&apos;EPG</translation>
    </message>
    <message>
        <source>Timezone for programme times.</source>
        <translation>Fuseau horaire des horaires des programmes.</translation>
    </message>
    <message>
        <source>Auto follows your system&apos;s timezone. Override only if the provider publishes times in a fixed timezone that differs from yours.</source>
        <translation>Auto suit le fuseau horaire de votre système. Ne le modifiez que si le fournisseur publie les horaires dans un fuseau horaire fixe différent du vôtre.</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Afficher les infos</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Program guide</source>
        <translation>Guide des programmes</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Last update</source>
        <translation>Dernière mise à jour</translation>
    </message>
    <message>
        <source>Next update</source>
        <translation>Prochaine mise à jour</translation>
    </message>
    <message>
        <source>Cached</source>
        <translation>En cache</translation>
    </message>
    <message>
        <source>Provider EPG</source>
        <translation>EPG du fournisseur</translation>
    </message>
    <message>
        <source>XMLTV URL</source>
        <translation>URL XMLTV</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Rétablir les valeurs par défaut de ces champs, puis cliquer sur Enregistrer pour appliquer</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Modifications en attente · cliquez sur Enregistrer pour appliquer</translation>
    </message>
    <message>
        <source>Custom XMLTV URL</source>
        <translation>URL XMLTV personnalisée</translation>
    </message>
    <message>
        <source>Provider EPG URL</source>
        <translation>URL de l&apos;EPG du fournisseur</translation>
    </message>
    <message>
        <source>https://guide.example.com/epg.xml</source>
        <translation>https://guide.example.com/epg.xml</translation>
    </message>
    <message>
        <source>Supported formats: .xml, .xml.gz, .gz</source>
        <translation>Formats pris en charge&#xa0;: .xml, .xml.gz, .gz</translation>
    </message>
    <message>
        <source>Read-only, provided by your provider.</source>
        <translation>Lecture seule, communiquée par votre fournisseur.</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Downloading…  ·  %1 MB</source>
        <translation>Téléchargement…  ·  %1 Mo</translation>
    </message>
    <message>
        <source>Downloading… %1%  ·  %2 / %3 MB</source>
        <translation>Téléchargement… %1&#xa0;%  ·  %2 / %3 Mo</translation>
    </message>
    <message>
        <source>Saving programmes…</source>
        <translation>Enregistrement des programmes…</translation>
    </message>
    <message>
        <source>Writing… %1%  ·  %2 / %3 programmes</source>
        <translation>Écriture… %1&#xa0;%  ·  %2 / %3 programmes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Actualiser maintenant</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Téléchargement…</translation>
    </message>
    <message>
        <source>Cache sync disabled</source>
        <translation>Synchronisation du cache désactivée</translation>
    </message>
    <message>
        <source>Waiting for an EPG source</source>
        <translation>En attente d&apos;une source EPG</translation>
    </message>
    <message>
        <source>Writing to local cache…</source>
        <translation>Écriture dans le cache local…</translation>
    </message>
    <message>
        <source>Last sync failed · retrying in %1s</source>
        <translation>Échec de la dernière synchronisation · nouvelle tentative dans %1 s</translation>
    </message>
    <message>
        <source>Downloading guide data…</source>
        <translation>Téléchargement des données du guide…</translation>
    </message>
    <message>
        <source>Cache up to date</source>
        <translation>Cache à jour</translation>
    </message>
    <message>
        <source>Updating now…</source>
        <translation>Mise à jour en cours…</translation>
    </message>
    <message>
        <source>Not downloaded yet</source>
        <translation>Pas encore téléchargé</translation>
    </message>
    <message>
        <source>Device clock: %1  (%2)</source>
        <translation>Horloge de l&apos;appareil&#xa0;: %1  (%2)</translation>
    </message>
    <message>
        <source>%1 ch  /  %2 pg</source>
        <comment>counts of the stored guide: channels and programmes; spell out or shorten so the two cannot be confused</comment>
        <translation>%1 chaînes  /  %2 programmes</translation>
    </message>
    <message>
        <source>Due now · %1</source>
        <comment>the next guide update is overdue; %1 is when it was due</comment>
        <translation>En retard · %1</translation>
    </message>
    <message>
        <source>Could not save: the settings file cannot be written.</source>
        <translation>Enregistrement impossible&#xa0;: le fichier des paramètres ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>Last sync failed · next try %1</source>
        <translation>Échec de la dernière synchronisation · prochain essai %1</translation>
    </message>
</context>
<context>
    <name>xui::FavoriteButton</name>
    <message>
        <source>Saved</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
</context>
<context>
    <name>xui::FavoritesView</name>
    <message>
        <source>No favorites yet</source>
        <translation>Aucun favori pour le moment</translation>
    </message>
    <message>
        <source>Tap the heart on a channel, movie, or series to save it here.</source>
        <translation>Cliquez sur le cœur d&apos;une chaîne, d&apos;un film ou d&apos;une série pour l&apos;enregistrer ici.</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot; from your favorites.</source>
        <translation>Impossible de retirer «&#xa0;%1&#xa0;» de vos favoris.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>1 favorite could not be removed.</source>
        <translation>1 favori n&apos;a pas pu être retiré.</translation>
    </message>
    <message numerus="yes">
        <source>%n favorites could not be removed.</source>
        <translation>
            <numerusform>%n favori n&apos;a pas pu être retiré.</numerusform>
            <numerusform>%n favoris n&apos;ont pas pu être retirés.</numerusform>
        </translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>DIRECT</translation>
    </message>
    <message>
        <source>CHANNELS</source>
        <translation>CHAÎNES</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILMS</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SÉRIES</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Clear live channels?</source>
        <translation>Effacer les chaînes en direct&#xa0;?</translation>
    </message>
    <message>
        <source>Clear channels?</source>
        <translation>Effacer les chaînes&#xa0;?</translation>
    </message>
    <message>
        <source>Clear movies?</source>
        <translation>Effacer les films&#xa0;?</translation>
    </message>
    <message>
        <source>Clear series?</source>
        <translation>Effacer les séries&#xa0;?</translation>
    </message>
    <message>
        <source>This will remove all your saved live channel favorites. This cannot be undone.</source>
        <translation>Toutes vos chaînes en direct favorites seront supprimées. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>This will remove all your saved channel favorites. This cannot be undone.</source>
        <translation>Toutes vos chaînes favorites seront supprimées. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>This will remove all your saved movie favorites. This cannot be undone.</source>
        <translation>Tous vos films favoris seront supprimés. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>This will remove all your saved series favorites. This cannot be undone.</source>
        <translation>Toutes vos séries favorites seront supprimées. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>1 favorite</source>
        <translation>1 favori</translation>
    </message>
    <message numerus="yes">
        <source>%n favorites</source>
        <translation>
            <numerusform>%n favori</numerusform>
            <numerusform>%n favoris</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::GeneralInfoPanel</name>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Subscription expires</source>
        <translation>Expiration de l&apos;abonnement</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Créé le</translation>
    </message>
    <message>
        <source>Trial account</source>
        <translation>Compte d&apos;essai</translation>
    </message>
    <message>
        <source>Max connections</source>
        <translation>Connexions max.</translation>
    </message>
    <message>
        <source>Allowed formats</source>
        <translation>Formats autorisés</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <source>Port (HTTP)</source>
        <translation>Port (HTTP)</translation>
    </message>
    <message>
        <source>Port (HTTPS)</source>
        <translation>Port (HTTPS)</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>Server time</source>
        <translation>Heure du serveur</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Provider message</source>
        <translation>Message du fournisseur</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Masquer le mot de passe</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>M3U playlist</source>
        <translation>Playlist M3U</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>xui::GridPane</name>
    <message>
        <source>A-Z</source>
        <translation>A-Z</translation>
    </message>
    <message>
        <source>Z-A</source>
        <translation>Z-A</translation>
    </message>
    <message>
        <source>Rating: high</source>
        <translation>Note&#xa0;: décroissante</translation>
    </message>
    <message>
        <source>Rating: low</source>
        <translation>Note&#xa0;: croissante</translation>
    </message>
    <message>
        <source>Recently added</source>
        <translation>Ajoutés récemment</translation>
    </message>
    <message>
        <source>Oldest added</source>
        <translation>Ajoutés en premier</translation>
    </message>
    <message>
        <source>No movies</source>
        <translation>Aucun film</translation>
    </message>
    <message>
        <source>No series</source>
        <translation>Aucune série</translation>
    </message>
    <message>
        <source>This playlist has no movies.</source>
        <translation>Cette playlist ne contient aucun film.</translation>
    </message>
    <message>
        <source>This playlist has no series.</source>
        <translation>Cette playlist ne contient aucune série.</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Films</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Séries</translation>
    </message>
    <message numerus="yes">
        <source>Search in %n movies</source>
        <translation>
            <numerusform>Rechercher parmi %n film</numerusform>
            <numerusform>Rechercher parmi %n films</numerusform>
        </translation>
    </message>
    <message>
        <source>Search in movies</source>
        <translation>Rechercher parmi les films</translation>
    </message>
    <message numerus="yes">
        <source>Search in %n series</source>
        <translation>
            <numerusform>Rechercher parmi %n série</numerusform>
            <numerusform>Rechercher parmi %n séries</numerusform>
        </translation>
    </message>
    <message>
        <source>Search in series</source>
        <translation>Rechercher parmi les séries</translation>
    </message>
</context>
<context>
    <name>xui::HCarousel</name>
    <message>
        <source>Scroll left</source>
        <translation>Défiler vers la gauche</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Défiler vers la droite</translation>
    </message>
</context>
<context>
    <name>xui::HiddenCategoriesPanel</name>
    <message>
        <source>%1/%2 categories</source>
        <translation>%1/%2 catégories</translation>
    </message>
    <message>
        <source>No categories</source>
        <translation>Aucune catégorie</translation>
    </message>
    <message>
        <source>This playlist has no Live, Movies, or Series categories to manage yet.</source>
        <translation>Cette playlist n&apos;a pas encore de catégories Direct, Films ou Séries à gérer.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>DIRECT</translation>
    </message>
    <message>
        <source>CATEGORIES</source>
        <translation>CATÉGORIES</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILMS</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SÉRIES</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Tout masquer</translation>
    </message>
</context>
<context>
    <name>xui::KeyValueEditor</name>
    <message>
        <source>Add parameter</source>
        <translation>Ajouter un paramètre</translation>
    </message>
    <message>
        <source>key</source>
        <translation>clé</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valeur</translation>
    </message>
    <message>
        <source>Remove parameter</source>
        <translation>Supprimer le paramètre</translation>
    </message>
</context>
<context>
    <name>xui::LegacyImportDialog</name>
    <message>
        <source>Import from Korvix</source>
        <translation>Importer depuis Korvix</translation>
    </message>
    <message>
        <source>We found these accounts from your previous app. Choose which ones to add to your library.</source>
        <translation>Nous avons trouvé ces comptes provenant de votre ancienne application. Choisissez ceux à ajouter à votre bibliothèque.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Ajout...</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Ajouté</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
</context>
<context>
    <name>xui::LiveChannelDelegate</name>
    <message>
        <source>Direct source (external link)</source>
        <translation>Source directe (lien externe)</translation>
    </message>
</context>
<context>
    <name>xui::LiveChannelOverlay</name>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Chaînes</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Previous category</source>
        <translation>Catégorie précédente</translation>
    </message>
    <message>
        <source>Next category</source>
        <translation>Catégorie suivante</translation>
    </message>
    <message>
        <source>Browse categories</source>
        <translation>Parcourir les catégories</translation>
    </message>
</context>
<context>
    <name>xui::LivePane</name>
    <message>
        <source>Search live channels</source>
        <translation>Rechercher des chaînes en direct</translation>
    </message>
    <message>
        <source>No live channels</source>
        <translation>Aucune chaîne en direct</translation>
    </message>
    <message>
        <source>This playlist has no live channels.</source>
        <translation>Cette playlist ne contient aucune chaîne en direct.</translation>
    </message>
    <message>
        <source>Program guide</source>
        <translation>Guide des programmes</translation>
    </message>
    <message>
        <source>Catch-up</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Sélectionnez une chaîne</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Relancer</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Play in Multi Screen</source>
        <translation>Lire en multi-écran</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Infos sur le flux</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Sleep timer · stops in %1</source>
        <translation>Minuterie de mise en veille · arrêt dans %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Minuterie de mise en veille</translation>
    </message>
    <message>
        <source>Stream stopped</source>
        <translation>Flux arrêté</translation>
    </message>
    <message>
        <source>Your stream was stopped by the sleep timer.</source>
        <translation>Votre flux a été arrêté par la minuterie de mise en veille.</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot; from your favorites.</source>
        <translation>Impossible de retirer «&#xa0;%1&#xa0;» de vos favoris.</translation>
    </message>
    <message>
        <source>Could not add &quot;%1&quot; to your favorites.</source>
        <translation>Impossible d&apos;ajouter «&#xa0;%1&#xa0;» à vos favoris.</translation>
    </message>
    <message numerus="yes">
        <source>Search in %n live channels</source>
        <translation>
            <numerusform>Rechercher parmi %n chaîne en direct</numerusform>
            <numerusform>Rechercher parmi %n chaînes en direct</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::LogsDialog</name>
    <message>
        <source>Debug</source>
        <translation>Débogage</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Application Logs</source>
        <translation>Journaux de l&apos;application</translation>
    </message>
    <message>
        <source>Search logs</source>
        <translation>Rechercher dans les journaux</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Tout copier</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message numerus="yes">
        <source>%n new logs</source>
        <translation>
            <numerusform>%n nouvelle entrée</numerusform>
            <numerusform>%n nouvelles entrées</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>Save Logs</source>
        <translation>Enregistrer les journaux</translation>
    </message>
    <message>
        <source>Log files (*.log);;Text files (*.txt);;All files (*)</source>
        <translation>Fichiers journaux (*.log);;Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The logs could not be saved.</source>
        <translation>Les journaux n&apos;ont pas pu être enregistrés.</translation>
    </message>
</context>
<context>
    <name>xui::M3uGeneratorDialog</name>
    <message>
        <source>Enter the server URL.</source>
        <translation>Saisissez l&apos;URL du serveur.</translation>
    </message>
    <message>
        <source>Enter the username.</source>
        <translation>Saisissez le nom d&apos;utilisateur.</translation>
    </message>
    <message>
        <source>Enter the password.</source>
        <translation>Saisissez le mot de passe.</translation>
    </message>
    <message>
        <source>The playlist URL would exceed %1 characters.</source>
        <translation>L&apos;URL de la playlist dépasserait %1 caractères.</translation>
    </message>
    <message>
        <source>Generate Playlist URL</source>
        <translation>Générer l&apos;URL de la playlist</translation>
    </message>
    <message>
        <source>Generate playlist URL</source>
        <translation>Générer l&apos;URL de la playlist</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>URL du serveur</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>xui::MessageDialog</name>
    <message>
        <source>Success</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Type &quot;%1&quot; to confirm</source>
        <translation>Saisissez «&#xa0;%1&#xa0;» pour confirmer</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
</context>
<context>
    <name>xui::ParentalGate</name>
    <message>
        <source>Locked category</source>
        <translation>Catégorie verrouillée</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Mot de passe parental</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Saisissez le mot de passe</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>Enter your parental password to view this category.</source>
        <translation>Saisissez votre mot de passe parental pour afficher cette catégorie.</translation>
    </message>
    <message>
        <source>Enter your parental password to view &apos;%1&apos;.</source>
        <translation>Saisissez votre mot de passe parental pour afficher «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>xui::PlayerSettingsPanel</name>
    <message>
        <source>Smaller</source>
        <translation>Plus petite</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Plus grande</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Épais</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Léger</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Fort</translation>
    </message>
    <message>
        <source>Use custom styling</source>
        <translation>Utiliser un style personnalisé</translation>
    </message>
    <message>
        <source>Override VLC defaults with font, size, color, outline, and background.</source>
        <translation>Remplacer les valeurs par défaut de VLC par la police, la taille, la couleur, le contour et le fond.</translation>
    </message>
    <message>
        <source>Off keeps VLC&apos;s built-in subtitle styling. Turn on only if you want to customize text subtitles (SRT, ASS, etc.). Saved styling applies the next time you start the app.</source>
        <translation>Si cette option est désactivée, VLC conserve son style de sous-titres intégré. Ne l&apos;activez que si vous souhaitez personnaliser les sous-titres texte (SRT, ASS, etc.). Le style enregistré s&apos;applique au prochain démarrage de l&apos;application.</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Typeface used for text-based subtitles.</source>
        <translation>Police utilisée pour les sous-titres au format texte.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Relative subtitle size on the video.</source>
        <translation>Taille relative des sous-titres sur la vidéo.</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Foreground color for rendered subtitle text.</source>
        <translation>Couleur de premier plan du texte des sous-titres à l&apos;écran.</translation>
    </message>
    <message>
        <source>Text outline</source>
        <translation>Contour du texte</translation>
    </message>
    <message>
        <source>Border around letters for readability on bright scenes.</source>
        <translation>Bordure autour des lettres pour la lisibilité sur les scènes claires.</translation>
    </message>
    <message>
        <source>Outline color</source>
        <translation>Couleur du contour</translation>
    </message>
    <message>
        <source>Color of the letter border.</source>
        <translation>Couleur de la bordure des lettres.</translation>
    </message>
    <message>
        <source>Background box</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Semi-transparent box behind the subtitle line.</source>
        <translation>Cadre semi-transparent derrière la ligne de sous-titres.</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Fill color when a background box is enabled.</source>
        <translation>Couleur de remplissage lorsque le fond est activé.</translation>
    </message>
    <message>
        <source>Per-stream options</source>
        <translation>Options par flux</translation>
    </message>
    <message>
        <source>libvlc options applied to every stream this playlist opens, one :key=value per row (leave the value empty for a flag). Takes effect the next time you open a stream, no restart needed.</source>
        <translation>Options libvlc appliquées à chaque flux ouvert par cette playlist, une :clé=valeur par ligne (laissez la valeur vide pour un indicateur). Prend effet à la prochaine ouverture d&apos;un flux, sans redémarrage.</translation>
    </message>
    <message>
        <source>Advanced libVLC media options passed to every stream opened from this playlist. Use one :key=value per line, or a flag name with no value. Wrong values can break playback; restore defaults if unsure.</source>
        <translation>Options média libVLC avancées transmises à chaque flux ouvert depuis cette playlist. Utilisez une :clé=valeur par ligne, ou un nom d&apos;indicateur sans valeur. Des valeurs erronées peuvent empêcher la lecture&#xa0;; rétablissez les valeurs par défaut en cas de doute.</translation>
    </message>
    <message>
        <source>Auto-reconnect live streams</source>
        <translation>Reconnexion automatique des flux en direct</translation>
    </message>
    <message>
        <source>When a live stream is interrupted, try to reopen it automatically before showing an error.</source>
        <translation>Lorsqu&apos;un flux en direct est interrompu, tenter de le rouvrir automatiquement avant d&apos;afficher une erreur.</translation>
    </message>
    <message>
        <source>If the provider drops a live stream, the player reopens the same channel a few times instead of freezing the picture. If every attempt fails, an error is shown so you are not left waiting.</source>
        <translation>Si le fournisseur coupe un flux en direct, le lecteur rouvre la même chaîne plusieurs fois au lieu de figer l&apos;image. Si toutes les tentatives échouent, une erreur s&apos;affiche pour que vous ne restiez pas à attendre.</translation>
    </message>
    <message>
        <source>Reconnect attempts</source>
        <translation>Tentatives de reconnexion</translation>
    </message>
    <message>
        <source>How many times to retry before giving up.</source>
        <translation>Nombre de nouvelles tentatives avant d&apos;abandonner.</translation>
    </message>
    <message>
        <source>Delay between attempts</source>
        <translation>Délai entre les tentatives</translation>
    </message>
    <message>
        <source>How long to wait before each retry.</source>
        <translation>Durée d&apos;attente avant chaque nouvelle tentative.</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Afficher les infos</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Redémarrage requis</translation>
    </message>
    <message>
        <source>Subtitle styling changed. The app needs to restart for it to apply in playback. Restart now?</source>
        <translation>Le style des sous-titres a changé. L&apos;application doit redémarrer pour l&apos;appliquer à la lecture. Redémarrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Redémarrer maintenant</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Please close and reopen the app manually.</source>
        <translation>Veuillez fermer et rouvrir l&apos;application manuellement.</translation>
    </message>
    <message>
        <source>Live reconnect settings saved.</source>
        <translation>Paramètres de reconnexion en direct enregistrés.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Valeur par défaut du système</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Rétablir les valeurs par défaut de ces champs, puis cliquer sur Enregistrer pour appliquer</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Modifications en attente · cliquez sur Enregistrer pour appliquer</translation>
    </message>
    <message>
        <source>Custom subtitle appearance</source>
        <translation>Apparence personnalisée des sous-titres</translation>
    </message>
    <message>
        <source>Playback parameters</source>
        <translation>Paramètres de lecture</translation>
    </message>
    <message>
        <source>Live reconnect</source>
        <translation>Reconnexion en direct</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n tentative</numerusform>
            <numerusform>%n tentatives</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <source>Could not save: the settings file cannot be written.</source>
        <translation>Enregistrement impossible&#xa0;: le fichier des paramètres ne peut pas être écrit.</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistCard</name>
    <message>
        <source>Never synced</source>
        <translation>Jamais synchronisée</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>Synchronisée à l&apos;instant</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>Synchronisée il y a %1 min</translation>
    </message>
    <message>
        <source>Synced %1 h ago</source>
        <translation>Synchronisée il y a %1 h</translation>
    </message>
    <message>
        <source>Synced %1 d ago</source>
        <translation>Synchronisée il y a %1 j</translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation>Synchronisée le %1</translation>
    </message>
    <message>
        <source>MMM d, yyyy</source>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Plus d&apos;options</translation>
    </message>
    <message>
        <source>Password-protected</source>
        <translation>Protégée par mot de passe</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>Suppression</translation>
    </message>
    <message>
        <source>Opens via provider API</source>
        <translation>S&apos;ouvre via l&apos;API du fournisseur</translation>
    </message>
    <message>
        <source>Opens as a raw M3U playlist</source>
        <translation>S&apos;ouvre en tant que playlist M3U brute</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>Ajouter des notes</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistCarousel</name>
    <message>
        <source>Scroll left</source>
        <translation>Défiler vers la gauche</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Défiler vers la droite</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistDetailPage</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Une erreur s&apos;est produite</translation>
    </message>
    <message>
        <source>Back to playlists</source>
        <translation>Retour aux playlists</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Show app logs</source>
        <translation>Afficher les journaux de l&apos;application</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Reaching server</source>
        <translation>Contact du serveur</translation>
    </message>
    <message>
        <source>%L1 / %L2  ·  %3%</source>
        <translation>%L1 / %L2  ·  %3&#xa0;%</translation>
    </message>
    <message>
        <source>Parsing %1  ·  %2s</source>
        <translation>Analyse de %1  ·  %2 s</translation>
    </message>
    <message>
        <source>Playlist updated in the background</source>
        <translation>Playlist mise à jour en arrière-plan</translation>
    </message>
    <message>
        <source>Your playlist is already up to date</source>
        <translation>Votre playlist est déjà à jour</translation>
    </message>
    <message>
        <source>Could not build a URL for &quot;%1&quot;.</source>
        <translation>Impossible de créer une URL pour «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Playing &quot;%1&quot; in Multi Screen (%2/%3).</source>
        <translation>Lecture de «&#xa0;%1&#xa0;» en multi-écran (%2/%3).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already playing in Multi Screen.</source>
        <translation>«&#xa0;%1&#xa0;» est déjà en lecture en multi-écran.</translation>
    </message>
    <message numerus="yes">
        <source>Multi Screen is full (%n streams). Close one there first.</source>
        <translation>
            <numerusform>Le multi-écran est plein (%n flux). Fermez-en d&apos;abord un.</numerusform>
            <numerusform>Le multi-écran est plein (%n flux). Fermez-en d&apos;abord un.</numerusform>
        </translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>TV en direct</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Films</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Chaînes</translation>
    </message>
    <message>
        <source>Too many changes to list individually (%L1 total).</source>
        <translation>Trop de modifications pour les lister une par une (%L1 au total).</translation>
    </message>
    <message>
        <source>Playlist updated</source>
        <translation>Playlist mise à jour</translation>
    </message>
    <message>
        <source>View details</source>
        <translation>Voir les détails</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message numerus="yes">
        <source>%Ln channels</source>
        <translation>
            <numerusform>%Ln chaîne</numerusform>
            <numerusform>%Ln chaînes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln movies</source>
        <translation>
            <numerusform>%Ln film</numerusform>
            <numerusform>%Ln films</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln series</source>
        <translation>
            <numerusform>%Ln série</numerusform>
            <numerusform>%Ln séries</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln categories</source>
        <translation>
            <numerusform>%Ln catégorie</numerusform>
            <numerusform>%Ln catégories</numerusform>
        </translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 chaîne</translation>
    </message>
    <message>
        <source>1 movie</source>
        <translation>1 film</translation>
    </message>
    <message>
        <source>1 series</source>
        <translation>1 série</translation>
    </message>
    <message>
        <source>Since the last update, %1 added and %2 removed.</source>
        <translation>Depuis la dernière mise à jour&#xa0;: %1 en plus, %2 en moins.</translation>
    </message>
    <message>
        <source>Since the last update, %1 added.</source>
        <translation>Depuis la dernière mise à jour&#xa0;: %1 en plus.</translation>
    </message>
    <message>
        <source>Since the last update, %1 removed.</source>
        <translation>Depuis la dernière mise à jour&#xa0;: %1 en moins.</translation>
    </message>
    <message>
        <source>Updating your “%1” playlist…</source>
        <translation>Mise à jour de votre playlist « %1 »…</translation>
    </message>
    <message>
        <source>%1s</source>
        <comment>the time the sync took, in seconds</comment>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <source>Playlist not yet confirmed</source>
        <translation>Playlist pas encore confirmée</translation>
    </message>
    <message>
        <source>Stored channels kept</source>
        <translation>Chaînes enregistrées conservées</translation>
    </message>
    <message>
        <source>The provider refused the second download that confirms the playlist arrived whole, so it opens as it came. A later update confirms or replaces it.</source>
        <translation>Le fournisseur a refusé le second téléchargement qui confirme que la playlist est arrivée complète : elle s&apos;ouvre donc telle qu&apos;elle est arrivée. Une prochaine mise à jour la confirmera ou la remplacera.</translation>
    </message>
    <message>
        <source>The provider refused the second download that confirms the playlist arrived whole, so your stored channels were kept. Open the playlist again later to update it.</source>
        <translation>Le fournisseur a refusé le second téléchargement qui confirme que la playlist est arrivée complète : vos chaînes enregistrées ont donc été conservées. Rouvrez la playlist plus tard pour la mettre à jour.</translation>
    </message>
    <message>
        <source>Two downloads of the playlist differed, so it may have been cut off, and your stored channels were kept. Open the playlist again later to update it.</source>
        <translation>Deux téléchargements de la playlist différaient : elle a peut-être été interrompue, et vos chaînes enregistrées ont été conservées. Rouvrez la playlist plus tard pour la mettre à jour.</translation>
    </message>
    <message>
        <source>The second download, which confirms that the playlist arrived whole, was cut off before the end, so your stored channels were kept. Open the playlist again later to update it.</source>
        <translation>Le second téléchargement, qui confirme que la playlist est arrivée entière, a été interrompu avant la fin&#xa0;: vos chaînes enregistrées ont donc été conservées. Rouvrez la playlist plus tard pour la mettre à jour.</translation>
    </message>
    <message>
        <source>Playlist not fully updated</source>
        <translation>Playlist pas entièrement mise à jour</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your change to this playlist</source>
        <translation>Impossible d&apos;enregistrer votre modification de cette playlist</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your change to this playlist. Try again in a moment.</source>
        <translation>Impossible d&apos;enregistrer votre modification de cette playlist. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Reload cache</source>
        <translation>Recharger le cache</translation>
    </message>
    <message>
        <source>The playlist changed between the two downloads that confirm it arrived whole, so it opens as it came. A later update confirms or replaces it.</source>
        <translation>La playlist a changé entre les deux téléchargements qui confirment qu&apos;elle est arrivée complète : elle s&apos;ouvre donc telle qu&apos;elle est arrivée. Une prochaine mise à jour la confirmera ou la remplacera.</translation>
    </message>
    <message>
        <source>Playlist cache damaged</source>
        <translation>Cache de la playlist endommagé</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistFormDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Mise à jour réussie</translation>
    </message>
    <message>
        <source>Added successfully</source>
        <translation>Ajout réussi</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>Modifier la playlist</translation>
    </message>
    <message>
        <source>Add Playlist</source>
        <translation>Ajouter une playlist</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Le nom ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Playlist URL cannot be empty.</source>
        <translation>L&apos;URL de la playlist ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Could not update playlist</source>
        <translation>Impossible de mettre à jour la playlist</translation>
    </message>
    <message>
        <source>Could not add playlist</source>
        <translation>Impossible d&apos;ajouter la playlist</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Mise à jour…</translation>
    </message>
    <message>
        <source>Adding…</source>
        <translation>Ajout…</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>  Advanced options</source>
        <translation>  Options avancées</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>My playlist</source>
        <translation>Ma playlist</translation>
    </message>
    <message>
        <source>Playlist URL</source>
        <translation>URL de la playlist</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facultatif</translation>
    </message>
    <message>
        <source>Provider API support</source>
        <translation>Prise en charge de l&apos;API du fournisseur</translation>
    </message>
    <message>
        <source>Enable if your provider supports a playlist API. Disable for plain M3U URLs.</source>
        <translation>Activez cette option si votre fournisseur prend en charge une API de playlist. Désactivez-la pour les simples URL M3U.</translation>
    </message>
    <message>
        <source>Lock password</source>
        <translation>Mot de passe de verrouillage</translation>
    </message>
    <message>
        <source>UI-level extra password, asked when opening this playlist on a native player. Leave empty for no lock.</source>
        <translation>Mot de passe supplémentaire au niveau de l&apos;interface, demandé à l&apos;ouverture de cette playlist dans un lecteur natif. Laissez vide pour ne pas verrouiller.</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistMenu</name>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Reload cache</source>
        <translation>Recharger le cache</translation>
    </message>
    <message>
        <source>Delete cache</source>
        <translation>Supprimer le cache</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>Supprimer les paramètres</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistNavMenu</name>
    <message>
        <source>Exit playlist</source>
        <translation>Quitter la playlist</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistSettingsPanel</name>
    <message>
        <source>Refresh interval</source>
        <translation>Intervalle d&apos;actualisation</translation>
    </message>
    <message>
        <source>How long the local catalog is considered fresh.</source>
        <translation>Durée pendant laquelle le catalogue local est considéré comme à jour.</translation>
    </message>
    <message>
        <source>Live channels, movies, and series stay cached on this device for the chosen window. After it elapses, the next playlist open re-fetches from the server.</source>
        <translation>Les chaînes en direct, les films et les séries restent en cache sur cet appareil pendant la durée choisie. Une fois celle-ci écoulée, la prochaine ouverture de la playlist récupère à nouveau les données depuis le serveur.</translation>
    </message>
    <message>
        <source>Refresh on every open</source>
        <translation>Actualiser à chaque ouverture</translation>
    </message>
    <message>
        <source>Always re-fetch when entering this playlist.</source>
        <translation>Toujours récupérer à nouveau les données à l&apos;ouverture de cette playlist.</translation>
    </message>
    <message>
        <source>Bypasses the cache window. Use it for small playlists where freshness matters more than load time.</source>
        <translation>Ignore la durée de validité du cache. À utiliser pour les petites playlists, lorsque la fraîcheur des données compte plus que le temps de chargement.</translation>
    </message>
    <message>
        <source>Update in the background</source>
        <translation>Mettre à jour en arrière-plan</translation>
    </message>
    <message>
        <source>Open instantly from cache, then refresh quietly.</source>
        <translation>Ouvrir instantanément depuis le cache, puis actualiser discrètement.</translation>
    </message>
    <message>
        <source>When a cache already exists, the playlist opens right away and the catalog updates in the background. A small spinner in the header shows while it runs. Unavailable when &quot;Refresh on every open&quot; is on.</source>
        <translation>Lorsqu&apos;un cache existe déjà, la playlist s&apos;ouvre immédiatement et le catalogue se met à jour en arrière-plan. Un petit indicateur s&apos;affiche dans l&apos;en-tête pendant l&apos;opération. Indisponible lorsque «&#xa0;Actualiser à chaque ouverture&#xa0;» est activé.</translation>
    </message>
    <message>
        <source>Continue watching</source>
        <translation>Reprendre la lecture</translation>
    </message>
    <message>
        <source>Remember where you left off in movies and episodes and offer to resume.</source>
        <translation>Mémoriser l&apos;endroit où vous vous êtes arrêté dans les films et les épisodes et proposer de reprendre.</translation>
    </message>
    <message>
        <source>When on, this playlist tracks your position in movies and episodes, shows progress bars, and offers to continue. Turning it off clears the saved positions for this playlist.</source>
        <translation>Si cette option est activée, cette playlist mémorise votre position dans les films et les épisodes, affiche des barres de progression et propose de reprendre. La désactiver efface les positions enregistrées pour cette playlist.</translation>
    </message>
    <message>
        <source>Resume positions</source>
        <translation>Positions de reprise</translation>
    </message>
    <message>
        <source>Forget where you left off on every movie and episode in this playlist. Progress bars and the resume prompt reset.</source>
        <translation>Oublier l&apos;endroit où vous vous êtes arrêté pour tous les films et épisodes de cette playlist. Les barres de progression et l&apos;invite de reprise sont réinitialisées.</translation>
    </message>
    <message>
        <source>Clears stored watch progress for this playlist only. Movies and episodes forget where you stopped; the continue prompt and progress bars reset. Does not affect catalog cache or favorites.</source>
        <translation>Efface la progression de visionnage enregistrée pour cette playlist uniquement. Les films et les épisodes oublient où vous vous êtes arrêté&#xa0;; l&apos;invite de reprise et les barres de progression sont réinitialisées. N&apos;affecte ni le cache du catalogue ni les favoris.</translation>
    </message>
    <message>
        <source>Playlist data</source>
        <translation>Données de la playlist</translation>
    </message>
    <message>
        <source>Watch history</source>
        <translation>Historique de visionnage</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Afficher les infos</translation>
    </message>
    <message>
        <source>Clear watch history</source>
        <translation>Effacer l&apos;historique de visionnage</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Rétablir les valeurs par défaut de ces champs, puis cliquer sur Enregistrer pour appliquer</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Modifications en attente · cliquez sur Enregistrer pour appliquer</translation>
    </message>
    <message>
        <source>Forget your resume positions for every movie and episode in this playlist? This cannot be undone.</source>
        <translation>Oublier vos positions de reprise pour tous les films et épisodes de cette playlist&#xa0;? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Could not clear the watch history. Please try again.</source>
        <translation>Impossible d&apos;effacer l&apos;historique de visionnage. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Watch history cleared.</source>
        <translation>Historique de visionnage effacé.</translation>
    </message>
    <message>
        <source>Turn off continue watching</source>
        <translation>Désactiver la reprise de lecture</translation>
    </message>
    <message>
        <source>Stop remembering where you left off and clear the saved positions for every movie and episode in this playlist? This cannot be undone.</source>
        <translation>Ne plus mémoriser l&apos;endroit où vous vous êtes arrêté et effacer les positions enregistrées pour tous les films et épisodes de cette playlist&#xa0;? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Continue watching turned off, but the saved positions could not be cleared.</source>
        <translation>Reprise de lecture désactivée, mais les positions enregistrées n&apos;ont pas pu être effacées.</translation>
    </message>
    <message>
        <source>Continue watching turned off.</source>
        <translation>Reprise de lecture désactivée.</translation>
    </message>
    <message>
        <source>Could not save: the settings file cannot be written.</source>
        <translation>Enregistrement impossible&#xa0;: le fichier des paramètres ne peut pas être écrit.</translation>
    </message>
</context>
<context>
    <name>xui::ReportIssueDialog</name>
    <message>
        <source>Report an Issue</source>
        <translation>Signaler un problème</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Brief summary of the issue</source>
        <translation>Bref résumé du problème</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Describe what happened and the steps to reproduce it.</source>
        <translation>Décrivez ce qui s&apos;est passé et les étapes pour le reproduire.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Attach app screenshot</source>
        <translation>Joindre une capture d&apos;écran de l&apos;application</translation>
    </message>
    <message>
        <source>Click to preview</source>
        <translation>Cliquez pour afficher l&apos;aperçu</translation>
    </message>
    <message>
        <source>Remove screenshot</source>
        <translation>Supprimer la capture d&apos;écran</translation>
    </message>
    <message>
        <source>This form is for app issues only. Reports are sent to %1, not to your playlist provider. Your app.log file is attached to this report to help us investigate.</source>
        <translation>Ce formulaire concerne uniquement les problèmes de l&apos;application. Les signalements sont envoyés à %1, et non à votre fournisseur de playlist. Votre fichier app.log est joint à ce signalement pour nous aider à enquêter.</translation>
    </message>
    <message numerus="yes">
        <source>Minimum %n characters</source>
        <translation>
            <numerusform>%n caractère minimum</numerusform>
            <numerusform>%n caractères minimum</numerusform>
        </translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Envoi…</translation>
    </message>
    <message>
        <source>Thanks. Your report has been sent.</source>
        <translation>Merci. Votre signalement a été envoyé.</translation>
    </message>
    <message>
        <source>Could not send report</source>
        <translation>Impossible d&apos;envoyer le signalement</translation>
    </message>
</context>
<context>
    <name>xui::ReviewDialog</name>
    <message>
        <source>Your rating</source>
        <translation>Votre note</translation>
    </message>
    <message>
        <source>Your rating (%1/%2)</source>
        <translation>Votre note (%1/%2)</translation>
    </message>
    <message>
        <source>Submitting…</source>
        <translation>Envoi…</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Enjoying Ombrix Player?</source>
        <translation>Vous appréciez Ombrix Player&#xa0;?</translation>
    </message>
    <message>
        <source>Rate your experience</source>
        <translation>Évaluez votre expérience</translation>
    </message>
    <message>
        <source>Your feedback helps us make the app better.</source>
        <translation>Vos retours nous aident à améliorer l&apos;application.</translation>
    </message>
    <message>
        <source>Tell us more (optional)</source>
        <translation>Dites-nous-en plus (facultatif)</translation>
    </message>
    <message>
        <source>What do you love, or what could be better?</source>
        <translation>Qu&apos;appréciez-vous, ou que pourrions-nous améliorer&#xa0;?</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Merci pour vos commentaires.</translation>
    </message>
    <message>
        <source>Couldn&apos;t send feedback</source>
        <translation>Impossible d&apos;envoyer vos commentaires</translation>
    </message>
</context>
<context>
    <name>xui::SceneCountMenu</name>
    <message>
        <source>Scene preview</source>
        <translation>Aperçu des scènes</translation>
    </message>
    <message numerus="yes">
        <source>%n scenes</source>
        <translation>
            <numerusform>%n scène</numerusform>
            <numerusform>%n scènes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::ScenePreviewDialog</name>
    <message>
        <source>Scene preview</source>
        <translation>Aperçu des scènes</translation>
    </message>
    <message>
        <source>Play from %1</source>
        <translation>Lire à partir de %1</translation>
    </message>
    <message>
        <source>Capturing %1 / %2</source>
        <translation>Capture… %1 / %2</translation>
    </message>
    <message>
        <source>Could not load a preview for this title.</source>
        <translation>Impossible de charger un aperçu pour ce titre.</translation>
    </message>
</context>
<context>
    <name>xui::ScreenshotButton</name>
    <message>
        <source>Capture window</source>
        <translation>Capturer la fenêtre</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Enregistrée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>xui::SearchView</name>
    <message>
        <source>No matches</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot; from your favorites.</source>
        <translation>Impossible de retirer «&#xa0;%1&#xa0;» de vos favoris.</translation>
    </message>
    <message>
        <source>Could not add &quot;%1&quot; to your favorites.</source>
        <translation>Impossible d&apos;ajouter «&#xa0;%1&#xa0;» à vos favoris.</translation>
    </message>
    <message>
        <source>Find a channel</source>
        <translation>Trouver une chaîne</translation>
    </message>
    <message>
        <source>Find a movie</source>
        <translation>Trouver un film</translation>
    </message>
    <message>
        <source>Find a series</source>
        <translation>Trouver une série</translation>
    </message>
    <message>
        <source>Search across Live, Movies, Series</source>
        <translation>Rechercher dans Direct, Films, Séries</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>DIRECT</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILMS</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SÉRIES</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>First %1 of many</source>
        <translation>Les %1 premiers sur de nombreux résultats</translation>
    </message>
    <message>
        <source>%1 more not shown. Keep typing to narrow the search.</source>
        <translation>%1 autres non affichés. Continuez à taper pour affiner la recherche.</translation>
    </message>
    <message>
        <source>1 result</source>
        <translation>1 résultat</translation>
    </message>
    <message numerus="yes">
        <source>%n results</source>
        <translation>
            <numerusform>%n résultat</numerusform>
            <numerusform>%n résultats</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Parental control</source>
        <translation>Contrôle parental</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Afficher les infos</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Redémarrage requis</translation>
    </message>
    <message>
        <source>VLC engine settings changed. The app needs to restart for them to take effect. Restart now?</source>
        <translation>Les paramètres du moteur VLC ont changé. L&apos;application doit redémarrer pour qu&apos;ils prennent effet. Redémarrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Redémarrer maintenant</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Please close and reopen the app manually.</source>
        <translation>Veuillez fermer et rouvrir l&apos;application manuellement.</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Image Cache</source>
        <translation>Cache des images</translation>
    </message>
    <message>
        <source>Playback engine</source>
        <translation>Moteur de lecture</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Couleur d&apos;accentuation</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Global parameters</source>
        <translation>Paramètres globaux</translation>
    </message>
    <message>
        <source>libvlc options passed when the engine starts, one --key=value per row (leave the value empty for a flag). Applies to every playlist after an app restart.</source>
        <translation>Options libvlc transmises au démarrage du moteur, une --clé=valeur par ligne (laissez la valeur vide pour un indicateur). S&apos;applique à toutes les playlists après un redémarrage de l&apos;application.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Reset the list to the stock engine parameters, then Save to apply</source>
        <translation>Rétablir les paramètres d&apos;origine du moteur dans la liste, puis cliquer sur Enregistrer pour appliquer</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Mot de passe actuel</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Confirmer le nouveau mot de passe</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Erreurs uniquement</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Erreurs et avertissements</translation>
    </message>
    <message>
        <source>Verbose</source>
        <translation>Détaillé</translation>
    </message>
    <message>
        <source>Rec. 709</source>
        <translation>Rec. 709</translation>
    </message>
    <message>
        <source>Rec. 601</source>
        <translation>Rec. 601</translation>
    </message>
    <message>
        <source>Rec. 2020</source>
        <translation>Rec. 2020</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Limitée</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Complète</translation>
    </message>
    <message>
        <source>Single instance</source>
        <translation>Instance unique</translation>
    </message>
    <message>
        <source>Only allow one Ombrix Player window at a time.</source>
        <translation>N&apos;autoriser qu&apos;une seule fenêtre Ombrix Player à la fois.</translation>
    </message>
    <message>
        <source>When enabled, launching the app again brings the existing window to the front instead of opening a second copy.</source>
        <translation>Si cette option est activée, relancer l&apos;application affiche la fenêtre existante au premier plan au lieu d&apos;en ouvrir une deuxième.</translation>
    </message>
    <message>
        <source>Close to tray</source>
        <translation>Réduire dans la zone de notification</translation>
    </message>
    <message>
        <source>Hide to the notification area instead of quitting.</source>
        <translation>Masquer dans la zone de notification au lieu de quitter.</translation>
    </message>
    <message>
        <source>When enabled, pressing the X button minimises Ombrix Player to the system tray. Use the tray icon menu to quit fully.</source>
        <translation>Si cette option est activée, cliquer sur le bouton X réduit Ombrix Player dans la zone de notification. Utilisez le menu de l&apos;icône de la zone de notification pour quitter complètement.</translation>
    </message>
    <message>
        <source>Confirm before quit</source>
        <translation>Confirmer avant de quitter</translation>
    </message>
    <message>
        <source>Ask before closing the app from the dashboard or playlist.</source>
        <translation>Demander avant de fermer l&apos;application depuis le tableau de bord ou la playlist.</translation>
    </message>
    <message>
        <source>Disabled automatically when &apos;Close to tray&apos; is on, since the X button won&apos;t actually quit and confirmation is unnecessary.</source>
        <translation>Désactivé automatiquement lorsque «&#xa0;Réduire dans la zone de notification&#xa0;» est activé, car le bouton X ne quitte pas réellement l&apos;application et la confirmation est inutile.</translation>
    </message>
    <message>
        <source>Screenshot button</source>
        <translation>Bouton de capture d&apos;écran</translation>
    </message>
    <message>
        <source>Show a small capture button in the bottom-right corner.</source>
        <translation>Afficher un petit bouton de capture dans le coin inférieur droit.</translation>
    </message>
    <message>
        <source>Clicking it hides the button, saves a PNG of the window to Pictures/OmbrixPlayer, then restores the button.</source>
        <translation>Un clic masque le bouton, enregistre une image PNG de la fenêtre dans Images/OmbrixPlayer, puis réaffiche le bouton.</translation>
    </message>
    <message>
        <source>Customization</source>
        <translation>Personnalisation</translation>
    </message>
    <message>
        <source>System theme, recommended window size, and Coral accent color.</source>
        <translation>Thème Système, taille de fenêtre recommandée et couleur d&apos;accentuation Corail.</translation>
    </message>
    <message>
        <source>Sets theme to System, accent to Coral, and clears saved window size. Changes apply when you press Apply.</source>
        <translation>Définit le thème sur Système et l&apos;accentuation sur Corail, et efface la taille de fenêtre enregistrée. Les modifications s&apos;appliquent lorsque vous cliquez sur Appliquer.</translation>
    </message>
    <message>
        <source>Image cache size</source>
        <translation>Taille du cache des images</translation>
    </message>
    <message>
        <source>RAM for images.</source>
        <translation>RAM pour les images.</translation>
    </message>
    <message>
        <source>How much RAM to keep images in memory for instant display. Higher = fewer disk reads when revisiting categories.</source>
        <translation>Quantité de RAM utilisée pour garder les images en mémoire et les afficher instantanément. Plus elle est élevée, moins il y a de lectures sur le disque lorsque vous revenez sur des catégories.</translation>
    </message>
    <message>
        <source>Disk cache limit</source>
        <translation>Limite du cache disque</translation>
    </message>
    <message>
        <source>Max disk space for images.</source>
        <translation>Espace disque max. pour les images.</translation>
    </message>
    <message>
        <source>Maximum disk space for downloaded images. Oldest files are removed when the limit is reached.</source>
        <translation>Espace disque maximal pour les images téléchargées. Les fichiers les plus anciens sont supprimés lorsque la limite est atteinte.</translation>
    </message>
    <message>
        <source>Video engine</source>
        <translation>Moteur vidéo</translation>
    </message>
    <message>
        <source>Which libVLC generation decodes and renders video.</source>
        <translation>Génération de libVLC qui décode et affiche la vidéo.</translation>
    </message>
    <message>
        <source>Choose the engine that decodes and renders video. The default suits most setups. Takes effect after the app restarts.</source>
        <translation>Choisissez le moteur qui décode et affiche la vidéo. La valeur par défaut convient à la plupart des configurations. Prend effet après le redémarrage de l&apos;application.</translation>
    </message>
    <message>
        <source>Chromecast</source>
        <translation>Chromecast</translation>
    </message>
    <message>
        <source>Discover and stream to Chromecast devices on your network. Subtitles are not supported while casting; audio tracks are.</source>
        <translation>Détecter les appareils Chromecast de votre réseau et y diffuser du contenu. Les sous-titres ne sont pas pris en charge pendant la diffusion&#xa0;; les pistes audio le sont.</translation>
    </message>
    <message>
        <source>Casting works only with the VLC 3.0 engine. It is not possible on VLC 2.x, and it is turned off on VLC 4.0 because that build is not yet stable. This is a VLC limitation, not the app; VLC 4.0 support will return with its stable release. Disabled by default and takes effect after the app restarts.</source>
        <translation>La diffusion ne fonctionne qu&apos;avec le moteur VLC 3.0. Elle est impossible avec VLC 2.x et désactivée avec VLC 4.0, car cette version n&apos;est pas encore stable. Il s&apos;agit d&apos;une limitation de VLC, pas de l&apos;application&#xa0;; la prise en charge de VLC 4.0 reviendra avec sa version stable. Désactivée par défaut&#xa0;; prend effet après le redémarrage de l&apos;application.</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>Niveau de journalisation</translation>
    </message>
    <message>
        <source>How much detail the player writes to the diagnostics log.</source>
        <translation>Niveau de détail que le lecteur écrit dans le journal de diagnostic.</translation>
    </message>
    <message>
        <source>Errors and warnings is the default. Verbose captures the full VLC trace for troubleshooting; Off disables player logging. Takes effect on the next channel.</source>
        <translation>Erreurs et avertissements est la valeur par défaut. Détaillé enregistre la trace VLC complète pour le dépannage&#xa0;; Désactivé désactive la journalisation du lecteur. Prend effet à la prochaine chaîne.</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>Rendu</translation>
    </message>
    <message>
        <source>GPU API used to present decoded video frames.</source>
        <translation>API GPU utilisée pour afficher les images vidéo décodées.</translation>
    </message>
    <message>
        <source>NV12 (8-bit, 4:2:0)</source>
        <translation>NV12 (8 bits, 4:2:0)</translation>
    </message>
    <message>
        <source>Color format</source>
        <translation>Format de couleur</translation>
    </message>
    <message>
        <source>Pixel format the decoder delivers frames in.</source>
        <translation>Format de pixel dans lequel le décodeur fournit les images.</translation>
    </message>
    <message>
        <source>Fixed at NV12 (8-bit 4:2:0). Higher bit depths need a 10-bit display and pipeline.</source>
        <translation>Fixé à NV12 (8 bits, 4:2:0). Des profondeurs de couleur supérieures nécessitent un écran et une chaîne de traitement 10 bits.</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>Espace colorimétrique</translation>
    </message>
    <message>
        <source>YUV to RGB conversion matrix used by the renderer.</source>
        <translation>Matrice de conversion YUV vers RGB utilisée par le moteur de rendu.</translation>
    </message>
    <message>
        <source>Rec. 709 fits most HD content. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU decide. Takes effect on the next channel.</source>
        <translation>Rec. 709 convient à la plupart des contenus HD. Seuls les moteurs 2.2 et 3.0 l&apos;appliquent&#xa0;; avec 4.0, le GPU décide. Prend effet à la prochaine chaîne.</translation>
    </message>
    <message>
        <source>Color range</source>
        <translation>Plage de couleurs</translation>
    </message>
    <message>
        <source>How luma and chroma levels map to display values.</source>
        <translation>Correspondance entre les niveaux de luminance et de chrominance et les valeurs d&apos;affichage.</translation>
    </message>
    <message>
        <source>Limited (16-235) matches broadcast video. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU decide. Takes effect on the next channel.</source>
        <translation>Limitée (16-235) correspond à la vidéo de diffusion. Seuls les moteurs 2.2 et 3.0 l&apos;appliquent&#xa0;; avec 4.0, le GPU décide. Prend effet à la prochaine chaîne.</translation>
    </message>
    <message>
        <source>Set password</source>
        <translation>Définir un mot de passe</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Mot de passe parental</translation>
    </message>
    <message>
        <source>Lock categories behind a password. It is kept only on this device and applies to every playlist.</source>
        <translation>Verrouiller des catégories par un mot de passe. Il est conservé uniquement sur cet appareil et s&apos;applique à toutes les playlists.</translation>
    </message>
    <message>
        <source>Email my password</source>
        <translation>M&apos;envoyer mon mot de passe par e-mail</translation>
    </message>
    <message>
        <source>Send the password to your account email if you forget it.</source>
        <translation>Envoyer le mot de passe à l&apos;adresse e-mail de votre compte si vous l&apos;oubliez.</translation>
    </message>
    <message>
        <source>Remove protection</source>
        <translation>Supprimer la protection</translation>
    </message>
    <message>
        <source>Clear the password and unlock every category.</source>
        <translation>Effacer le mot de passe et déverrouiller toutes les catégories.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Incorrect current password</source>
        <translation>Mot de passe actuel incorrect</translation>
    </message>
    <message>
        <source>Enter a password</source>
        <translation>Saisissez un mot de passe</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Les mots de passe ne correspondent pas</translation>
    </message>
    <message>
        <source>Parental password updated</source>
        <translation>Mot de passe parental mis à jour</translation>
    </message>
    <message>
        <source>Parental password set</source>
        <translation>Mot de passe parental défini</translation>
    </message>
    <message>
        <source>You need to be signed in to do that.</source>
        <translation>Vous devez être connecté pour effectuer cette action.</translation>
    </message>
    <message>
        <source>Sending your parental password to your email...</source>
        <translation>Envoi de votre mot de passe parental par e-mail...</translation>
    </message>
    <message>
        <source>Sent. Check your email for your parental password.</source>
        <translation>Envoyé. Consultez vos e-mails pour obtenir votre mot de passe parental.</translation>
    </message>
    <message>
        <source>Remove parental protection</source>
        <translation>Supprimer la protection parentale</translation>
    </message>
    <message>
        <source>Enter your parental password to remove it and unlock every category.</source>
        <translation>Saisissez votre mot de passe parental pour le supprimer et déverrouiller toutes les catégories.</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>Le mot de passe est incorrect.</translation>
    </message>
    <message>
        <source>Parental protection removed</source>
        <translation>Protection parentale supprimée</translation>
    </message>
    <message>
        <source>Could not save the settings: the settings file cannot be written.</source>
        <translation>Impossible d’enregistrer les paramètres&#xa0;: le fichier des paramètres ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>Could not save the parental password: the settings file cannot be written.</source>
        <translation>Impossible d’enregistrer le mot de passe parental&#xa0;: le fichier des paramètres ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>Could not remove the parental password: the settings file cannot be written.</source>
        <translation>Impossible de supprimer le mot de passe parental&#xa0;: le fichier des paramètres ne peut pas être écrit.</translation>
    </message>
</context>
<context>
    <name>xui::Sidebar</name>
    <message>
        <source>Close menu</source>
        <translation>Fermer le menu</translation>
    </message>
    <message>
        <source>Theme settings</source>
        <translation>Paramètres du thème</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Playlists</translation>
    </message>
    <message>
        <source>Multi Screen</source>
        <translation>Multi-écran</translation>
    </message>
    <message>
        <source>Speed Test</source>
        <translation>Test de débit</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>App Logs</source>
        <translation>Journaux de l&apos;application</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>Signaler un problème</translation>
    </message>
    <message>
        <source>Rate the App</source>
        <translation>Évaluer l&apos;application</translation>
    </message>
    <message>
        <source>App version: v%1 - </source>
        <translation>Version de l&apos;application&#xa0;: v%1 - </translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>xui::SleepTimerMenu</name>
    <message>
        <source>Sleep timer</source>
        <translation>Minuterie de mise en veille</translation>
    </message>
    <message>
        <source>Stops in %1</source>
        <translation>Arrêt dans %1</translation>
    </message>
    <message>
        <source>Playback stops when the timer ends.</source>
        <translation>La lecture s&apos;arrête à la fin de la minuterie.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Playback will stop in %1.</source>
        <translation>La lecture s&apos;arrêtera dans %1.</translation>
    </message>
    <message>
        <source>Sleep timer turned off.</source>
        <translation>Minuterie de mise en veille désactivée.</translation>
    </message>
</context>
<context>
    <name>xui::SpeedTestDialog</name>
    <message>
        <source>Speed test</source>
        <translation>Test de débit</translation>
    </message>
    <message>
        <source>Ready when you are</source>
        <translation>Prêt quand vous l&apos;êtes</translation>
    </message>
    <message>
        <source>Server: EU-Central · Frankfurt</source>
        <translation>Serveur&#xa0;: EU-Central · Francfort</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>TÉLÉCHARGEMENT</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>ENVOI</translation>
    </message>
    <message>
        <source>PING</source>
        <translation>PING</translation>
    </message>
    <message>
        <source>JITTER</source>
        <translation>GIGUE</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Lancer le test</translation>
    </message>
    <message>
        <source>Stop test</source>
        <translation>Arrêter le test</translation>
    </message>
    <message>
        <source>Measuring latency…</source>
        <translation>Mesure de la latence…</translation>
    </message>
    <message>
        <source>Testing download…</source>
        <translation>Test du téléchargement…</translation>
    </message>
    <message>
        <source>Testing upload…</source>
        <translation>Test de l&apos;envoi…</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Mbps</source>
        <translation>Mbit/s</translation>
    </message>
    <message>
        <source>Test again</source>
        <translation>Refaire le test</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>Échec du test</translation>
    </message>
</context>
<context>
    <name>xui::StreamProbeDialog</name>
    <message>
        <source>Stream info</source>
        <translation>Infos sur le flux</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Reading stream information for &quot;%1&quot;…</source>
        <translation>Lecture des informations du flux pour «&#xa0;%1&#xa0;»…</translation>
    </message>
    <message>
        <source>Could not read stream information for this channel.</source>
        <translation>Impossible de lire les informations du flux pour cette chaîne.</translation>
    </message>
    <message>
        <source>Stream info copied to clipboard.</source>
        <translation>Infos sur le flux copiées dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Could not read stream information for this movie.</source>
        <translation>Impossible de lire les informations du flux pour ce film.</translation>
    </message>
    <message>
        <source>Could not read stream information for this episode.</source>
        <translation>Impossible de lire les informations du flux pour cet épisode.</translation>
    </message>
</context>
<context>
    <name>xui::SubtitlePreview</name>
    <message>
        <source>This is a subtitle preview</source>
        <translation>Ceci est un aperçu des sous-titres</translation>
    </message>
</context>
<context>
    <name>xui::SyncChangesDialog</name>
    <message>
        <source>Live TV</source>
        <translation>TV en direct</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Films</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Ajouts</translation>
    </message>
    <message>
        <source>Nothing added</source>
        <translation>Aucun ajout</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Suppressions</translation>
    </message>
    <message>
        <source>Nothing removed</source>
        <translation>Aucune suppression</translation>
    </message>
    <message>
        <source>Sync changes</source>
        <translation>Modifications de la synchronisation</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>xui::TextInputMenu</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>xui::ThemeToggleButton</name>
    <message>
        <source>%1 mode</source>
        <comment>tooltip of the theme button: the theme a click switches to</comment>
        <translation>Mode %1</translation>
    </message>
</context>
<context>
    <name>xui::TotpDialog</name>
    <message>
        <source>Enter the 6-digit code.</source>
        <translation>Saisissez le code à 6 chiffres.</translation>
    </message>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>Authentification à deux facteurs</translation>
    </message>
    <message>
        <source>Two-factor authentication</source>
        <translation>Authentification à deux facteurs</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>Code à 6 chiffres</translation>
    </message>
    <message>
        <source>123456</source>
        <translation>123456</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Vérifier</translation>
    </message>
</context>
<context>
    <name>xui::TrailerWindow</name>
    <message>
        <source>Trailer</source>
        <translation>Bande-annonce</translation>
    </message>
    <message>
        <source>This trailer link cannot be opened.</source>
        <translation>Ce lien de bande-annonce ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>The trailer could not be opened in a web browser.</source>
        <translation>La bande-annonce n&apos;a pas pu être ouverte dans un navigateur web.</translation>
    </message>
</context>
<context>
    <name>xui::UpdateDialog</name>
    <message>
        <source>Update Required</source>
        <translation>Mise à jour requise</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Téléchargement de la mise à jour...</translation>
    </message>
    <message>
        <source>The update could not be installed</source>
        <translation>La mise à jour n&apos;a pas pu être installée</translation>
    </message>
    <message>
        <source>Open download page</source>
        <translation>Ouvrir la page de téléchargement</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Mettre à jour maintenant</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Verifying download...</source>
        <translation>Vérification du téléchargement...</translation>
    </message>
    <message>
        <source>Starting installer...</source>
        <translation>Lancement du programme d&apos;installation...</translation>
    </message>
    <message>
        <source>The installer was downloaded but could not be started. You can download the update manually from our website.</source>
        <translation>Le programme d&apos;installation a été téléchargé, mais n&apos;a pas pu être lancé. Vous pouvez télécharger la mise à jour manuellement depuis notre site web.</translation>
    </message>
</context>
<context>
    <name>xui::WelcomeDialog</name>
    <message>
        <source>Welcome to Ombrix Player</source>
        <translation>Bienvenue dans Ombrix Player</translation>
    </message>
    <message>
        <source>Choose your language and appearance. You can change these anytime in Settings.</source>
        <translation>Choisissez votre langue et votre apparence. Vous pourrez les modifier à tout moment dans les paramètres.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Couleur d&apos;accentuation</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>xui::account</name>
    <message>
        <source>Show info</source>
        <translation>Afficher les infos</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 heures</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 heures</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 heures</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 jours</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 jours</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 jours</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Toutes les heures</translation>
    </message>
    <message>
        <source>Every 3 hours</source>
        <translation>Toutes les 3 heures</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>Toutes les 6 heures</translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation>Toutes les 12 heures</translation>
    </message>
    <message>
        <source>Every 24 hours (daily)</source>
        <translation>Toutes les 24 heures (chaque jour)</translation>
    </message>
    <message>
        <source>Every 2 days</source>
        <translation>Tous les 2 jours</translation>
    </message>
    <message>
        <source>Every 3 days</source>
        <translation>Tous les 3 jours</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Toutes les semaines</translation>
    </message>
    <message>
        <source>Auto (system timezone)</source>
        <translation>Auto (fuseau horaire du système)</translation>
    </message>
    <message>
        <source>UTC -12:00</source>
        <translation>UTC -12:00</translation>
    </message>
    <message>
        <source>UTC -11:00</source>
        <translation>UTC -11:00</translation>
    </message>
    <message>
        <source>UTC -10:00</source>
        <translation>UTC -10:00</translation>
    </message>
    <message>
        <source>UTC -09:00</source>
        <translation>UTC -09:00</translation>
    </message>
    <message>
        <source>UTC -08:00</source>
        <translation>UTC -08:00</translation>
    </message>
    <message>
        <source>UTC -07:00</source>
        <translation>UTC -07:00</translation>
    </message>
    <message>
        <source>UTC -06:00</source>
        <translation>UTC -06:00</translation>
    </message>
    <message>
        <source>UTC -05:00</source>
        <translation>UTC -05:00</translation>
    </message>
    <message>
        <source>UTC -04:00</source>
        <translation>UTC -04:00</translation>
    </message>
    <message>
        <source>UTC -03:00</source>
        <translation>UTC -03:00</translation>
    </message>
    <message>
        <source>UTC -02:00</source>
        <translation>UTC -02:00</translation>
    </message>
    <message>
        <source>UTC -01:00</source>
        <translation>UTC -01:00</translation>
    </message>
    <message>
        <source>UTC +/-00:00</source>
        <translation>UTC +/-00:00</translation>
    </message>
    <message>
        <source>UTC +01:00</source>
        <translation>UTC +01:00</translation>
    </message>
    <message>
        <source>UTC +02:00</source>
        <translation>UTC +02:00</translation>
    </message>
    <message>
        <source>UTC +03:00</source>
        <translation>UTC +03:00</translation>
    </message>
    <message>
        <source>UTC +04:00</source>
        <translation>UTC +04:00</translation>
    </message>
    <message>
        <source>UTC +05:00</source>
        <translation>UTC +05:00</translation>
    </message>
    <message>
        <source>UTC +05:30</source>
        <translation>UTC +05:30</translation>
    </message>
    <message>
        <source>UTC +05:45</source>
        <translation>UTC +05:45</translation>
    </message>
    <message>
        <source>UTC +06:00</source>
        <translation>UTC +06:00</translation>
    </message>
    <message>
        <source>UTC +07:00</source>
        <translation>UTC +07:00</translation>
    </message>
    <message>
        <source>UTC +08:00</source>
        <translation>UTC +08:00</translation>
    </message>
    <message>
        <source>UTC +09:00</source>
        <translation>UTC +09:00</translation>
    </message>
    <message>
        <source>UTC +10:00</source>
        <translation>UTC +10:00</translation>
    </message>
    <message>
        <source>UTC +11:00</source>
        <translation>UTC +11:00</translation>
    </message>
    <message>
        <source>UTC +12:00</source>
        <translation>UTC +12:00</translation>
    </message>
    <message>
        <source>UTC +13:00</source>
        <translation>UTC +13:00</translation>
    </message>
    <message>
        <source>UTC +14:00</source>
        <translation>UTC +14:00</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Modifications en attente · cliquez sur Enregistrer pour appliquer</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Rétablir les valeurs par défaut de ces champs, puis cliquer sur Enregistrer pour appliquer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>xui::detail</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>4K</source>
        <translation>4K</translation>
    </message>
    <message>
        <source>1080p</source>
        <translation>1080p</translation>
    </message>
    <message>
        <source>720p</source>
        <translation>720p</translation>
    </message>
    <message>
        <source>480p</source>
        <translation>480p</translation>
    </message>
    <message>
        <source>%1p</source>
        <translation>%1p</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>E%1</source>
        <translation>É%1</translation>
    </message>
    <message>
        <source>Episode %1</source>
        <translation>Épisode %1</translation>
    </message>
    <message>
        <source>Season %1</source>
        <translation>Saison %1</translation>
    </message>
</context>
<context>
    <name>xui::list_column</name>
    <message>
        <source>Clear all</source>
        <translation>Tout effacer</translation>
    </message>
</context>
</TS>
