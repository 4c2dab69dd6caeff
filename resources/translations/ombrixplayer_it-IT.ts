<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ApiClient</name>
    <message>
        <source>The service is briefly down for maintenance. Please try again shortly.</source>
        <translation>Il servizio è temporaneamente in manutenzione. Riprovare a breve.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server. Check your connection and try again.</source>
        <translation>Impossibile raggiungere il server. Controllare la connessione e riprovare.</translation>
    </message>
    <message>
        <source>The server ran into a problem. Please try again in a moment.</source>
        <translation>Il server ha riscontrato un problema. Riprovare tra qualche istante.</translation>
    </message>
    <message>
        <source>Your session has expired. Please sign in again.</source>
        <translation>La sessione è scaduta. Accedere di nuovo.</translation>
    </message>
    <message>
        <source>Invalid email or password.</source>
        <translation>Email o password non validi.</translation>
    </message>
    <message>
        <source>That two-factor code isn&apos;t right.</source>
        <translation>Il codice a due fattori non è corretto.</translation>
    </message>
    <message>
        <source>Please verify your email address before signing in.</source>
        <translation>Verificare l&apos;indirizzo email prima di accedere.</translation>
    </message>
    <message>
        <source>We couldn&apos;t find what you were looking for.</source>
        <translation>Non è stato possibile trovare ciò che cercavi.</translation>
    </message>
    <message>
        <source>Please check the highlighted fields and try again.</source>
        <translation>Controllare i campi evidenziati e riprovare.</translation>
    </message>
    <message>
        <source>The app sent a request the server couldn&apos;t accept.</source>
        <translation>L&apos;app ha inviato una richiesta che il server non ha potuto accettare.</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Si è verificato un problema. Riprovare.</translation>
    </message>
    <message>
        <source>Update payload failed validation.</source>
        <translation>Le informazioni di aggiornamento ricevute non sono valide.</translation>
    </message>
</context>
<context>
    <name>AppWindow</name>
    <message>
        <source>Could not clear the cache. It may still be in use. Try again in a moment.</source>
        <translation>Impossibile svuotare la cache. Potrebbe essere ancora in uso. Riprovare tra qualche istante.</translation>
    </message>
    <message>
        <source>Delete cache</source>
        <translation>Elimina cache</translation>
    </message>
    <message>
        <source>Delete the local cache for this playlist?&lt;br&gt;This clears channels, movies, series and the program guide (EPG), which are re-downloaded the next time you open it. Your favorites and settings are kept.</source>
        <translation>Eliminare la cache locale di questa playlist?&lt;br&gt;Verranno cancellati canali, film, serie e la guida ai programmi (EPG), che saranno scaricati di nuovo alla prossima apertura. I preferiti e le impostazioni vengono mantenuti.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>The cache for this playlist has been cleared. Open it to fetch fresh data from the server.</source>
        <translation>La cache di questa playlist è stata svuotata. Aprire la playlist per scaricare dati aggiornati dal server.</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>Elimina impostazioni</translation>
    </message>
    <message>
        <source>Delete your saved settings for this playlist?&lt;br&gt;This removes favorites, watch history, parental locks, and player, EPG and connection preferences. The cached content is kept. EPG and stream settings cannot be restored from the server.</source>
        <translation>Eliminare le impostazioni salvate per questa playlist?&lt;br&gt;Verranno rimossi preferiti, cronologia di visione, blocchi parentali e preferenze del player, dell&apos;EPG e della connessione. Il contenuto nella cache viene mantenuto. Le impostazioni EPG e dei flussi non possono essere ripristinate dal server.</translation>
    </message>
    <message>
        <source>Your settings for this playlist have been removed.</source>
        <translation>Le impostazioni di questa playlist sono state rimosse.</translation>
    </message>
    <message>
        <source>Could not remove the settings. The cache may still be in use. Try again in a moment.</source>
        <translation>Impossibile rimuovere le impostazioni. La cache potrebbe essere ancora in uso. Riprovare tra qualche istante.</translation>
    </message>
    <message>
        <source>Show Ombrix Player</source>
        <translation>Mostra Ombrix Player</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Switching</source>
        <translation>Cambio in corso</translation>
    </message>
    <message>
        <source>Still running in the notification area</source>
        <translation>Ancora in esecuzione nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Right-click the tray icon to quit.</source>
        <translation>Fare clic con il tasto destro sull&apos;icona nell&apos;area di notifica per uscire.</translation>
    </message>
    <message>
        <source>Quit Ombrix Player</source>
        <translation>Esci da Ombrix Player</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Uscire davvero?</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Resta</translation>
    </message>
    <message>
        <source>The cache file for this playlist was damaged. A fresh cache was started and the damaged file was kept aside.</source>
        <translation>Il file di cache di questa playlist era danneggiato. È stata creata una nuova cache e il file danneggiato è stato messo da parte.</translation>
    </message>
    <message>
        <source>Some of your favorites and watch progress could not be read from it.</source>
        <translation>Non è stato possibile leggere da esso alcuni dei tuoi preferiti e parte dell&apos;avanzamento di visione.</translation>
    </message>
    <message>
        <source>Some of your favorites could not be read from it. Your watch progress was kept.</source>
        <translation>Non è stato possibile leggere da esso alcuni dei tuoi preferiti. L&apos;avanzamento di visione è stato mantenuto.</translation>
    </message>
    <message>
        <source>Some of your watch progress could not be read from it. Your favorites were kept.</source>
        <translation>Non è stato possibile leggere da esso parte dell&apos;avanzamento di visione. I tuoi preferiti sono stati mantenuti.</translation>
    </message>
    <message>
        <source>Your favorites and watch progress were kept.</source>
        <translation>I tuoi preferiti e l&apos;avanzamento di visione sono stati mantenuti.</translation>
    </message>
    <message>
        <source>The tab and categories you last opened were not kept.</source>
        <translation>La scheda e le categorie aperte per ultime non sono state mantenute.</translation>
    </message>
    <message>
        <source>Some changes you made before Ombrix Player last closed couldn&apos;t be saved.</source>
        <translation>Alcune modifiche fatte prima dell&apos;ultima chiusura di Ombrix Player non sono state salvate.</translation>
    </message>
    <message>
        <source>Changes you made before Ombrix Player last closed have been saved.</source>
        <translation>Le modifiche fatte prima dell&apos;ultima chiusura di Ombrix Player sono state salvate.</translation>
    </message>
</context>
<context>
    <name>AppleOAuth</name>
    <message>
        <source>Failed to start local callback listener: %1</source>
        <translation>Impossibile avviare il listener locale per il callback: %1</translation>
    </message>
    <message>
        <source>Invalid sign-in callback request.</source>
        <translation>Richiesta di callback di accesso non valida.</translation>
    </message>
    <message>
        <source>Sign-in callback missing query parameters.</source>
        <translation>Parametri di query mancanti nel callback di accesso.</translation>
    </message>
    <message>
        <source>Sign-in cancelled</source>
        <translation>Accesso annullato</translation>
    </message>
    <message>
        <source>No changes were made. Close this tab and return to Ombrix Player.</source>
        <translation>Nessuna modifica effettuata. Chiudere questa scheda e tornare a Ombrix Player.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Accesso effettuato</translation>
    </message>
    <message>
        <source>You&apos;re signed in</source>
        <translation>L&apos;accesso è stato effettuato</translation>
    </message>
    <message>
        <source>Welcome back. You can return to Ombrix Player and continue.</source>
        <translation>Bentornato. Ora è possibile tornare a Ombrix Player e continuare.</translation>
    </message>
    <message>
        <source>Sign-in code missing from callback.</source>
        <translation>Codice di accesso mancante nel callback.</translation>
    </message>
    <message>
        <source>Sign in timed out. Please try again.</source>
        <translation>Tempo scaduto per l&apos;accesso. Riprovare.</translation>
    </message>
    <message>
        <source>Missing sign-in code.</source>
        <translation>Codice di accesso mancante.</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>No playlists yet.</source>
        <translation>Ancora nessuna playlist.</translation>
    </message>
    <message>
        <source>Add your first playlist to get started.</source>
        <translation>Aggiungere la prima playlist per iniziare.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server</source>
        <translation>Impossibile raggiungere il server</translation>
    </message>
    <message>
        <source>Check your connection and try again.</source>
        <translation>Controllare la connessione e riprovare.</translation>
    </message>
    <message>
        <source>Under maintenance</source>
        <translation>In manutenzione</translation>
    </message>
    <message>
        <source>The service is briefly down for maintenance. Please try again shortly.</source>
        <translation>Il servizio è temporaneamente in manutenzione. Riprovare a breve.</translation>
    </message>
    <message>
        <source>Loading playlists…</source>
        <translation>Caricamento playlist…</translation>
    </message>
    <message>
        <source>Manage and switch between your saved sources.</source>
        <translation>Gestire le sorgenti salvate e passare dall&apos;una all&apos;altra.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Continue offline</source>
        <translation>Continua offline</translation>
    </message>
    <message>
        <source>New playlist</source>
        <translation>Nuova playlist</translation>
    </message>
    <message>
        <source>Add playlist</source>
        <translation>Aggiungi playlist</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Something went wrong on the server</source>
        <translation>Si è verificato un errore sul server</translation>
    </message>
    <message>
        <source>Please try again in a moment.</source>
        <translation>Riprovare tra qualche istante.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load your playlists</source>
        <translation>Impossibile caricare le playlist</translation>
    </message>
    <message>
        <source>Offline mode. Showing your saved playlists from cache.</source>
        <translation>Modalità offline. Vengono mostrate le playlist salvate nella cache.</translation>
    </message>
    <message>
        <source>Not available in offline mode.</source>
        <translation>Non disponibile in modalità offline.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been added to your list.</source>
        <translation>&quot;%1&quot; è stata aggiunta all&apos;elenco.</translation>
    </message>
    <message>
        <source>Delete playlist</source>
        <translation>Elimina playlist</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?
This will remove the playlist and its local cache.</source>
        <translation>Eliminare davvero &quot;%1&quot;?
Verranno rimossi la playlist e la sua cache locale.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>Eliminazione non riuscita</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Password parentale</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Deleting this playlist&apos;s settings also removes its parental locks.

Enter the parental password to continue.</source>
        <translation>Eliminando le impostazioni di questa playlist vengono rimossi anche i suoi blocchi parentali.

Inserire la password parentale per continuare.</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Password errata</translation>
    </message>
    <message>
        <source>The password is incorrect. Please try again.</source>
        <translation>La password non è corretta. Riprovare.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>Unlock playlist</source>
        <translation>Sblocca playlist</translation>
    </message>
    <message>
        <source>Invalid playlist</source>
        <translation>Playlist non valida</translation>
    </message>
    <message>
        <source>This playlist&apos;s URL is missing the username or password needed to authenticate with the provider.</source>
        <translation>Nell&apos;URL di questa playlist mancano il nome utente o la password necessari per l&apos;autenticazione presso il provider.</translation>
    </message>
    <message>
        <source>Credentials rejected</source>
        <translation>Credenziali rifiutate</translation>
    </message>
    <message>
        <source>The provider rejected this playlist&apos;s username and password.

Open the playlist&apos;s edit menu and double-check the credentials, or contact your provider if you believe they should still work.</source>
        <translation>Il provider ha rifiutato il nome utente e la password di questa playlist.

Aprire il menu di modifica della playlist e verificare le credenziali, oppure contattare il provider se dovrebbero essere ancora valide.</translation>
    </message>
    <message>
        <source>Subscription expired</source>
        <translation>Abbonamento scaduto</translation>
    </message>
    <message>
        <source>Your subscription ended on %1.

</source>
        <translation>L&apos;abbonamento è scaduto il %1.

</translation>
    </message>
    <message>
        <source>Renew with your provider, then come back and try again.</source>
        <translation>Rinnovare l&apos;abbonamento presso il provider, quindi tornare e riprovare.</translation>
    </message>
    <message>
        <source>Account banned</source>
        <translation>Account bloccato</translation>
    </message>
    <message>
        <source>The provider has permanently banned this account.

Contact your provider to find out why. We can&apos;t open the playlist while the account is in this state.</source>
        <translation>Il provider ha bloccato definitivamente questo account.

Contattare il provider per conoscerne il motivo. Non è possibile aprire la playlist finché l&apos;account si trova in questo stato.</translation>
    </message>
    <message>
        <source>Account disabled</source>
        <translation>Account disattivato</translation>
    </message>
    <message>
        <source>The provider has temporarily disabled this account.

This usually clears once the provider re-enables it. Try again later, or contact them if it persists.</source>
        <translation>Il provider ha disattivato temporaneamente questo account.

Di solito il problema si risolve quando il provider lo riattiva. Riprovare più tardi o contattare il provider se il problema persiste.</translation>
    </message>
    <message>
        <source>Account not active</source>
        <translation>Account non attivo</translation>
    </message>
    <message>
        <source>

Provider message: %1</source>
        <translation>

Messaggio del provider: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach server</source>
        <translation>Impossibile raggiungere il server</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the server didn&apos;t respond. Check your network and try again.%1</source>
        <translation>Non è stato possibile verificare l&apos;account di questa playlist perché il server non ha risposto. Controllare la rete e riprovare.%1</translation>
    </message>
    <message>
        <source>You have 1 playlist in total.</source>
        <translation>In totale è presente 1 playlist.</translation>
    </message>
    <message numerus="yes">
        <source>You have %n playlists in total.</source>
        <translation>
            <numerusform>In totale è presente %n playlist.</numerusform>
            <numerusform>In totale sono presenti %n playlist.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your &lt;span style=&apos;color:%1;&apos;&gt;Playlists&lt;/span&gt;</source>
        <translation>Le tue &lt;span style=&apos;color:%1;&apos;&gt;playlist&lt;/span&gt;</translation>
    </message>
    <message>
        <source>This playlist is password-protected.

Enter the password to open &quot;%1&quot;.</source>
        <translation>Questa playlist è protetta da password.

Inserire la password per aprire &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>This playlist is password-protected.

Enter the password to edit &quot;%1&quot;.</source>
        <translation>Questa playlist è protetta da password.

Inserire la password per modificare &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>This playlist is password-protected.

Enter the password to delete &quot;%1&quot;.</source>
        <translation>Questa playlist è protetta da password.

Inserire la password per eliminare &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The provider returned an unexpected status for this account, so we can&apos;t open the playlist right now.</source>
        <translation>Il provider ha restituito uno stato imprevisto per questo account, quindi al momento non è possibile aprire la playlist.</translation>
    </message>
    <message>
        <source>The provider returned an unexpected status (&quot;%1&quot;) for this account, so we can&apos;t open the playlist right now.</source>
        <translation>Il provider ha restituito uno stato imprevisto (&quot;%1&quot;) per questo account, quindi al momento non è possibile aprire la playlist.</translation>
    </message>
    <message>
        <source>The request was cancelled.</source>
        <translation>La richiesta è stata annullata.</translation>
    </message>
    <message>
        <source>Your saved playlists could not be read.</source>
        <translation>Impossibile leggere le playlist salvate.</translation>
    </message>
    <message>
        <source>Connect to the internet once to download them again.</source>
        <translation>Connettiti a Internet una volta per scaricarle di nuovo.</translation>
    </message>
</context>
<context>
    <name>GoogleOAuth</name>
    <message>
        <source>Failed to start local callback listener: %1</source>
        <translation>Impossibile avviare il listener locale per il callback: %1</translation>
    </message>
    <message>
        <source>Invalid OAuth callback request.</source>
        <translation>Richiesta di callback OAuth non valida.</translation>
    </message>
    <message>
        <source>OAuth callback missing query parameters.</source>
        <translation>Parametri di query mancanti nel callback OAuth.</translation>
    </message>
    <message>
        <source>Sign-in cancelled</source>
        <translation>Accesso annullato</translation>
    </message>
    <message>
        <source>No changes were made. Close this tab and return to Ombrix Player.</source>
        <translation>Nessuna modifica effettuata. Chiudere questa scheda e tornare a Ombrix Player.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Accesso effettuato</translation>
    </message>
    <message>
        <source>You&apos;re signed in</source>
        <translation>L&apos;accesso è stato effettuato</translation>
    </message>
    <message>
        <source>Welcome back. You can return to Ombrix Player and continue.</source>
        <translation>Bentornato. Ora è possibile tornare a Ombrix Player e continuare.</translation>
    </message>
    <message>
        <source>Token exchange failed: %1</source>
        <translation>Scambio del token non riuscito: %1</translation>
    </message>
    <message>
        <source>Google did not return an id_token.</source>
        <translation>Google non ha restituito un id_token.</translation>
    </message>
    <message>
        <source>State mismatch.</source>
        <translation>La risposta non corrisponde alla richiesta.</translation>
    </message>
    <message>
        <source>OAuth state mismatch.</source>
        <translation>La risposta di accesso non corrisponde alla richiesta (stato OAuth diverso).</translation>
    </message>
    <message>
        <source>Missing authorization code.</source>
        <translation>Codice di autorizzazione mancante.</translation>
    </message>
    <message>
        <source>Authorization code missing from callback.</source>
        <translation>Il codice di autorizzazione manca nella risposta del browser.</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Your playlists,</source>
        <translation>Tutte le playlist,</translation>
    </message>
    <message>
        <source>anywhere.</source>
        <translation>ovunque.</translation>
    </message>
    <message>
        <source>Cloud-stored M3U playlists you can reach from any of your devices. No exports, no re-pasting links.</source>
        <translation>Playlist M3U salvate nel cloud, accessibili da qualsiasi dispositivo. Niente esportazioni, niente link da reincollare.</translation>
    </message>
    <message>
        <source>One cloud, every device</source>
        <translation>Un cloud, tutti i dispositivi</translation>
    </message>
    <message>
        <source>Save once, sign in anywhere. No re-pasting, no setup.</source>
        <translation>Salvataggio unico, accesso ovunque. Niente da reincollare, nessuna configurazione.</translation>
    </message>
    <message>
        <source>Built-in security</source>
        <translation>Sicurezza integrata</translation>
    </message>
    <message>
        <source>Two-factor auth, OAuth, and active device control.</source>
        <translation>Autenticazione a due fattori, OAuth e controllo dei dispositivi attivi.</translation>
    </message>
    <message>
        <source>Fast, clean, private</source>
        <translation>Veloce, pulito, riservato</translation>
    </message>
    <message>
        <source>No ads, no tracking. Just your playlists.</source>
        <translation>Niente pubblicità, nessun tracciamento. Solo le playlist.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Nessun account?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Registrati</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Accedi con Google</translation>
    </message>
    <message>
        <source>Sign in with Apple</source>
        <translation>Accedi con Apple</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Password dimenticata?</translation>
    </message>
    <message>
        <source>Go to homepage</source>
        <translation>Vai alla homepage</translation>
    </message>
    <message>
        <source>or continue with email</source>
        <translation>oppure con l&apos;email</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Indirizzo email</translation>
    </message>
    <message>
        <source>you@example.com</source>
        <translation>nome@esempio.com</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Your password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Show / hide password</source>
        <translation>Mostra/nascondi password</translation>
    </message>
    <message>
        <source>Email is required.</source>
        <translation>L&apos;email è obbligatoria.</translation>
    </message>
    <message>
        <source>A valid email is required.</source>
        <translation>È richiesto un indirizzo email valido.</translation>
    </message>
    <message>
        <source>Password is required.</source>
        <translation>La password è obbligatoria.</translation>
    </message>
    <message>
        <source>Password must be at least 6 characters.</source>
        <translation>La password deve contenere almeno 6 caratteri.</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>Accesso in corso…</translation>
    </message>
    <message>
        <source>Finish signing in in your browser.</source>
        <translation>Completare l&apos;accesso nel browser.</translation>
    </message>
    <message>
        <source>Connection problem</source>
        <translation>Problema di connessione</translation>
    </message>
    <message>
        <source>Server problem</source>
        <translation>Problema del server</translation>
    </message>
    <message>
        <source>Email not verified</source>
        <translation>Email non verificata</translation>
    </message>
    <message>
        <source>Apple sign in failed</source>
        <translation>Accesso con Apple non riuscito</translation>
    </message>
    <message>
        <source>Google sign in failed</source>
        <translation>Accesso con Google non riuscito</translation>
    </message>
    <message>
        <source>Sign in failed</source>
        <translation>Accesso non riuscito</translation>
    </message>
</context>
<context>
    <name>QXmlStream</name>
    <message>
        <source>Encountered incorrectly encoded content.</source>
        <translation>Rilevato contenuto codificato in modo errato.</translation>
    </message>
    <message>
        <source>Entity expands to more characters than the entity expansion limit.</source>
        <translation>L&apos;entità si espande oltre il limite di espansione delle entità.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>Mist</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Sage</translation>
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
        <translation>Dawn</translation>
    </message>
    <message>
        <source>Gruvbox Light</source>
        <translation>Gruvbox Light</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Snow</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>Mezzanotte</translation>
    </message>
    <message>
        <source>Fjord</source>
        <translation>Fjord</translation>
    </message>
    <message>
        <source>Mocha</source>
        <translation>Mocha</translation>
    </message>
    <message>
        <source>Abyss</source>
        <translation>Abyss</translation>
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
        <translation>Aggiornamento critico necessario</translation>
    </message>
    <message>
        <source>Ombrix Player needs to install a critical update before you can continue.</source>
        <translation>Ombrix Player deve installare un aggiornamento critico prima di poter continuare.</translation>
    </message>
</context>
<context>
    <name>app::PlaylistSession</name>
    <message>
        <source>This playlist is missing a public identifier from the server. Refresh the playlists list and try again.</source>
        <translation>Il server non ha fornito un identificativo pubblico per questa playlist. Aggiornare l&apos;elenco delle playlist e riprovare.</translation>
    </message>
    <message>
        <source>Could not open the local cache for this playlist.</source>
        <translation>Impossibile aprire la cache locale di questa playlist.</translation>
    </message>
    <message>
        <source>This playlist has no offline content yet.
Connect once to download it, then it will be available offline.</source>
        <translation>Questa playlist non ha ancora contenuti offline.
Connettersi una volta per scaricarli, poi saranno disponibili offline.</translation>
    </message>
    <message>
        <source>Downloading playlist</source>
        <translation>Download della playlist</translation>
    </message>
    <message>
        <source>%1 / %2  ·  %3%</source>
        <translation>%1 / %2  ·  %3%</translation>
    </message>
    <message>
        <source>The server returned an empty playlist.</source>
        <translation>Il server ha restituito una playlist vuota.</translation>
    </message>
    <message>
        <source>Parsing playlist</source>
        <translation>Analisi della playlist</translation>
    </message>
    <message>
        <source>Parsing %1  ·  0.0s</source>
        <translation>Analisi di %1  ·  0.0s</translation>
    </message>
    <message>
        <source>This URL does not appear to be a valid M3U playlist.</source>
        <translation>Questo URL non sembra essere una playlist M3U valida.</translation>
    </message>
    <message>
        <source>Playlist downloaded but contains no entries.</source>
        <translation>Playlist scaricata, ma non contiene voci.</translation>
    </message>
    <message>
        <source>Couldn&apos;t import the playlist. The cache file may be locked or the disk may be full.</source>
        <translation>Impossibile importare la playlist. Il file di cache potrebbe essere bloccato o il disco potrebbe essere pieno.</translation>
    </message>
    <message>
        <source>Finishing up</source>
        <translation>Completamento</translation>
    </message>
    <message>
        <source>Saving to local cache</source>
        <translation>Salvataggio nella cache locale</translation>
    </message>
    <message>
        <source>Couldn&apos;t finish saving this playlist to the cache.</source>
        <translation>Impossibile completare il salvataggio di questa playlist nella cache.</translation>
    </message>
    <message>
        <source>This playlist URL is not valid.</source>
        <translation>L&apos;URL di questa playlist non è valido.</translation>
    </message>
    <message>
        <source>Connecting to server…</source>
        <translation>Connessione al server…</translation>
    </message>
    <message>
        <source>The server rejected the credentials for this playlist.</source>
        <translation>Il server ha rifiutato le credenziali di questa playlist.</translation>
    </message>
    <message>
        <source>Saving %L1 categories</source>
        <translation>Salvataggio di %L1 categorie</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1 categories to the cache.</source>
        <translation>Impossibile salvare nella cache le categorie della sezione %1.</translation>
    </message>
    <message>
        <source>Loading Live TV</source>
        <translation>Caricamento TV in diretta</translation>
    </message>
    <message>
        <source>GET get_live_categories</source>
        <translation>GET get_live_categories</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>TV in diretta</translation>
    </message>
    <message>
        <source>Loading channels</source>
        <translation>Caricamento canali</translation>
    </message>
    <message>
        <source>GET get_live_streams</source>
        <translation>GET get_live_streams</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Live TV channels to the cache. The cache file may be locked.</source>
        <translation>Impossibile salvare i canali TV in diretta nella cache. Il file di cache potrebbe essere bloccato.</translation>
    </message>
    <message>
        <source>Loading Movies</source>
        <translation>Caricamento film</translation>
    </message>
    <message>
        <source>GET get_vod_categories</source>
        <translation>GET get_vod_categories</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Loading movies</source>
        <translation>Caricamento film</translation>
    </message>
    <message>
        <source>GET get_vod_streams</source>
        <translation>GET get_vod_streams</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Movies to the cache. The cache file may be locked.</source>
        <translation>Impossibile salvare i film nella cache. Il file di cache potrebbe essere bloccato.</translation>
    </message>
    <message>
        <source>Loading Series</source>
        <translation>Caricamento serie</translation>
    </message>
    <message>
        <source>GET get_series_categories</source>
        <translation>GET get_series_categories</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Loading series</source>
        <translation>Caricamento serie</translation>
    </message>
    <message>
        <source>GET get_series</source>
        <translation>GET get_series</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Series to the cache. The cache file may be locked.</source>
        <translation>Impossibile salvare le serie nella cache. Il file di cache potrebbe essere bloccato.</translation>
    </message>
    <message>
        <source>0 / %L1  ·  0%</source>
        <translation>0 / %L1  ·  0%</translation>
    </message>
    <message>
        <source>The server returned an error while syncing.</source>
        <translation>Il server ha restituito un errore durante la sincronizzazione.</translation>
    </message>
    <message>
        <source>The playlist address must start with http:// or https://.</source>
        <translation>L&apos;indirizzo della playlist deve iniziare con http:// o https://.</translation>
    </message>
    <message>
        <source>The reply to %1 is not a readable list (%2).</source>
        <translation>La risposta a %1 non è un elenco leggibile (%2).</translation>
    </message>
    <message>
        <source>The operation was cancelled before it finished.</source>
        <translation>L&apos;operazione è stata annullata prima di terminare.</translation>
    </message>
    <message>
        <source>Unknown failure.</source>
        <translation>Errore sconosciuto.</translation>
    </message>
    <message>
        <source>The local cache for this playlist could not be read. Use Reload cache or Delete cache to start a fresh one.</source>
        <translation>Impossibile leggere la cache locale di questa playlist. Usa «Ricarica cache» o «Elimina cache» per crearne una nuova.</translation>
    </message>
    <message>
        <source>The playlist download was cut off before the end. Nothing was changed; open the playlist again to retry.</source>
        <translation>Il download della playlist si è interrotto prima della fine. Non è stato modificato nulla; riaprire la playlist per riprovare.</translation>
    </message>
    <message numerus="yes">
        <source>The server didn&apos;t respond within %n seconds. Check your connection or try again.</source>
        <translation>
            <numerusform>Il server non ha risposto entro %n secondo. Controllare la connessione o riprovare.</numerusform>
            <numerusform>Il server non ha risposto entro %n secondi. Controllare la connessione o riprovare.</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading playlist again to confirm it</source>
        <translation>Nuovo download della playlist per verificarla</translation>
    </message>
    <message>
        <source>The playlist download arrived damaged. Nothing was changed; open the playlist again to retry.</source>
        <translation>Il download della playlist è arrivato danneggiato. Non è stato modificato nulla; riaprire la playlist per riprovare.</translation>
    </message>
    <message>
        <source>The playlist download may have been cut off: two downloads of it differed. Nothing was changed; open the playlist again to retry.</source>
        <translation>Il download della playlist potrebbe essersi interrotto: due download della stessa erano diversi. Non è stato modificato nulla; riaprire la playlist per riprovare.</translation>
    </message>
    <message numerus="yes">
        <source>The server went silent for %n seconds while syncing. Check your connection or try again.</source>
        <translation>
            <numerusform>Il server non ha inviato nulla per %n secondo durante la sincronizzazione. Controllare la connessione o riprovare.</numerusform>
            <numerusform>Il server non ha inviato nulla per %n secondi durante la sincronizzazione. Controllare la connessione o riprovare.</numerusform>
        </translation>
    </message>
    <message>
        <source>The server sent the playlist compressed in a form this program cannot read. Nothing was changed; ask your provider for a plain or gzip-compressed playlist.</source>
        <translation>Il server ha inviato la playlist in un formato compresso che questo programma non sa leggere. Non è stato modificato nulla; chiedere al proprio fornitore una playlist non compressa o compressa con gzip.</translation>
    </message>
    <message>
        <source>The playlist is larger than the allowed %1 once decompressed. Nothing was changed; ask your provider for a smaller playlist, for example one with live channels only.</source>
        <translation>Una volta decompressa, la playlist supera la dimensione consentita di %1. Non è stato modificato nulla; chiedere al proprio fornitore una playlist più piccola, per esempio con i soli canali in diretta.</translation>
    </message>
    <message>
        <source>The provider refused a second download, which is needed to confirm that the playlist arrived whole. Your stored channels were kept; open the playlist again later and the new list will be confirmed.</source>
        <translation>Il fornitore ha rifiutato un secondo download, necessario per confermare che la playlist è arrivata completa. I canali salvati sono stati mantenuti; riaprire la playlist più tardi e il nuovo elenco verrà confermato.</translation>
    </message>
    <message>
        <source>The playlist&apos;s address or type changed, but its stored channels couldn&apos;t be cleared</source>
        <translation>L&apos;indirizzo o il tipo della playlist è cambiato, ma non è stato possibile cancellare i canali salvati</translation>
    </message>
    <message>
        <source>The playlist&apos;s address or type changed, but its stored channels couldn&apos;t be cleared. Open the playlist again to retry.</source>
        <translation>L&apos;indirizzo o il tipo della playlist è cambiato, ma non è stato possibile cancellare i canali salvati. Riaprire la playlist per riprovare.</translation>
    </message>
    <message>
        <source>%1: the disk is full. Free some disk space, then open the playlist again.</source>
        <translation>%1: il disco è pieno. Liberare spazio su disco, poi riaprire la playlist.</translation>
    </message>
    <message>
        <source>%1: the cache file is read-only. Make the program&apos;s data folder writable, then open the playlist again.</source>
        <translation>%1: il file di cache è di sola lettura. Rendere scrivibile la cartella dei dati del programma, poi riaprire la playlist.</translation>
    </message>
    <message>
        <source>%1: the local cache for this playlist is damaged. Use Reload cache or Delete cache to start a fresh one.</source>
        <translation>%1: la cache locale di questa playlist è danneggiata. Usa «Ricarica cache» o «Elimina cache» per crearne una nuova.</translation>
    </message>
    <message>
        <source>%1: the disk reported an error. Check the disk, then open the playlist again.</source>
        <translation>%1: il disco ha segnalato un errore. Controllare il disco, poi riaprire la playlist.</translation>
    </message>
    <message>
        <source>%1: another task held the cache file for too long. Open the playlist again to retry.</source>
        <translation>%1: un&apos;altra attività ha occupato il file di cache troppo a lungo. Riaprire la playlist per riprovare.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the playlist to the cache</source>
        <translation>Impossibile salvare la playlist nella cache</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1 categories to the cache</source>
        <translation>Impossibile salvare nella cache le categorie della sezione %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Live TV channels to the cache</source>
        <translation>Impossibile salvare i canali TV in diretta nella cache</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Movies to the cache</source>
        <translation>Impossibile salvare i film nella cache</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Series to the cache</source>
        <translation>Impossibile salvare le serie nella cache</translation>
    </message>
    <message>
        <source>Could not open the local cache for this playlist</source>
        <translation>Impossibile aprire la cache locale di questa playlist</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the local cache for writing</source>
        <translation>Impossibile aprire la cache locale in scrittura</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the local cache for writing.</source>
        <translation>Impossibile aprire la cache locale in scrittura.</translation>
    </message>
    <message>
        <source>the playlist&apos;s saved state</source>
        <translation>lo stato salvato della playlist</translation>
    </message>
    <message>
        <source>your favorites</source>
        <translation>i tuoi preferiti</translation>
    </message>
    <message>
        <source>your watch progress</source>
        <translation>i tuoi progressi di visione</translation>
    </message>
    <message>
        <source>the playlist&apos;s categories</source>
        <translation>le categorie della playlist</translation>
    </message>
    <message>
        <source>the playlist&apos;s groups</source>
        <translation>i gruppi della playlist</translation>
    </message>
    <message>
        <source>the stored channels, movies and series</source>
        <translation>i canali, i film e le serie salvati</translation>
    </message>
    <message>
        <source>the stored channels</source>
        <translation>i canali salvati</translation>
    </message>
    <message>
        <source>Part of the local cache for this playlist is damaged: %1. Use Reload cache to start a fresh cache that keeps what can still be read.</source>
        <translation>Una parte della cache locale di questa playlist è danneggiata: %1. Usa «Ricarica cache» per creare una nuova cache che mantiene ciò che si può ancora leggere.</translation>
    </message>
    <message>
        <source>the program guide</source>
        <translation>la guida ai programmi</translation>
    </message>
</context>
<context>
    <name>app::UpdateDownloader</name>
    <message>
        <source>Could not create the download file (%1).</source>
        <translation>Impossibile creare il file di download (%1).</translation>
    </message>
    <message>
        <source>The downloaded file is incomplete (%1 of %2 bytes).</source>
        <translation>Il file scaricato è incompleto (%1 di %2 byte).</translation>
    </message>
    <message>
        <source>Could not write the download to disk (%1).</source>
        <translation>Impossibile scrivere il download su disco (%1).</translation>
    </message>
    <message>
        <source>The download server responded with HTTP %1.</source>
        <translation>Il server di download ha risposto con HTTP %1.</translation>
    </message>
    <message>
        <source>The download failed (%1).</source>
        <translation>Download non riuscito (%1).</translation>
    </message>
    <message>
        <source>The downloaded file failed its integrity check.</source>
        <translation>Il file scaricato non ha superato il controllo di integrità.</translation>
    </message>
    <message>
        <source>Could not save the installer (%1).</source>
        <translation>Impossibile salvare il programma di installazione (%1).</translation>
    </message>
</context>
<context>
    <name>guide::EpgWorker</name>
    <message>
        <source>Could not open local cache.</source>
        <translation>Impossibile aprire la cache locale.</translation>
    </message>
    <message>
        <source>Invalid EPG URL.</source>
        <translation>URL EPG non valido.</translation>
    </message>
    <message>
        <source>Could not update local cache.</source>
        <translation>Impossibile aggiornare la cache locale.</translation>
    </message>
    <message>
        <source>Could not process the program guide.</source>
        <translation>Impossibile elaborare la guida ai programmi.</translation>
    </message>
    <message>
        <source>Empty EPG response.</source>
        <translation>Risposta EPG vuota.</translation>
    </message>
    <message>
        <source>The program guide contains no programmes.</source>
        <translation>La guida TV non contiene programmi.</translation>
    </message>
    <message>
        <source>The program guide could not be read completely (%1).</source>
        <translation>Non è stato possibile leggere la guida TV per intero (%1).</translation>
    </message>
    <message>
        <source>Database transaction failed to start.</source>
        <translation>Impossibile avviare la transazione del database.</translation>
    </message>
    <message>
        <source>Meta write failed.</source>
        <translation>Impossibile salvare lo stato della guida.</translation>
    </message>
    <message>
        <source>Empty gzip body.</source>
        <translation>Contenuto gzip vuoto.</translation>
    </message>
    <message>
        <source>Gzip stream truncated.</source>
        <translation>Il flusso gzip è troncato.</translation>
    </message>
    <message>
        <source>Gzip decompression failed: %1</source>
        <translation>Decompressione gzip non riuscita: %1</translation>
    </message>
    <message>
        <source>The program guide is larger than the allowed %1 once decompressed.</source>
        <translation>Una volta decompressa, la guida TV supera la dimensione consentita di %1.</translation>
    </message>
    <message>
        <source>The last guide update was interrupted.</source>
        <translation>L’ultimo aggiornamento della guida TV è stato interrotto.</translation>
    </message>
    <message>
        <source>The program guide came compressed in a form this program cannot read (%1).</source>
        <translation>La guida TV è arrivata compressa in un formato che questo programma non sa leggere (%1).</translation>
    </message>
    <message>
        <source>Could not save the program guide: the disk is full. Free some disk space, then try again.</source>
        <translation>Impossibile salvare la guida ai programmi: il disco è pieno. Liberare spazio su disco, poi riprovare.</translation>
    </message>
    <message>
        <source>Could not save the program guide: the cache file is read-only. Make the program&apos;s data folder writable, then try again.</source>
        <translation>Impossibile salvare la guida ai programmi: il file di cache è di sola lettura. Rendere scrivibile la cartella dei dati del programma, poi riprovare.</translation>
    </message>
    <message>
        <source>Could not save the program guide: the local cache for this playlist is damaged. Use Reload cache or Delete cache to start a fresh one.</source>
        <translation>Impossibile salvare la guida ai programmi: la cache locale di questa playlist è danneggiata. Usa «Ricarica cache» o «Elimina cache» per crearne una nuova.</translation>
    </message>
    <message>
        <source>Could not save the program guide: the disk reported an error. Check the disk, then try again.</source>
        <translation>Impossibile salvare la guida ai programmi: il disco ha segnalato un errore. Controllare il disco, poi riprovare.</translation>
    </message>
    <message>
        <source>Could not save the program guide: another task held the cache file for too long.</source>
        <translation>Impossibile salvare la guida ai programmi: un&apos;altra attività ha occupato il file di cache troppo a lungo.</translation>
    </message>
</context>
<context>
    <name>human</name>
    <message>
        <source>Bad request format (HTTP 400). The server didn&apos;t understand the request.</source>
        <translation>Formato della richiesta non valido (HTTP 400). Il server non ha compreso la richiesta.</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP 401). Check your username and password.</source>
        <translation>Autenticazione non riuscita (HTTP 401). Verificare nome utente e password.</translation>
    </message>
    <message>
        <source>Payment required (HTTP 402). Your subscription may be inactive.</source>
        <translation>Pagamento richiesto (HTTP 402). L&apos;abbonamento potrebbe non essere attivo.</translation>
    </message>
    <message>
        <source>Access denied (HTTP 403). Your account may be expired or your IP may be blocked.</source>
        <translation>Accesso negato (HTTP 403). L&apos;account potrebbe essere scaduto o l&apos;IP potrebbe essere bloccato.</translation>
    </message>
    <message>
        <source>The playlist URL was not found on the server (HTTP 404).</source>
        <translation>L&apos;URL della playlist non è stato trovato sul server (HTTP 404).</translation>
    </message>
    <message>
        <source>The server doesn&apos;t allow this method (HTTP 405).</source>
        <translation>Il server non consente questo metodo (HTTP 405).</translation>
    </message>
    <message>
        <source>The server can&apos;t return the playlist in a usable format (HTTP 406).</source>
        <translation>Il server non può restituire la playlist in un formato utilizzabile (HTTP 406).</translation>
    </message>
    <message>
        <source>Proxy authentication required (HTTP 407).</source>
        <translation>Autenticazione proxy richiesta (HTTP 407).</translation>
    </message>
    <message>
        <source>The server timed out waiting for the request (HTTP 408).</source>
        <translation>Il server ha esaurito il tempo di attesa della richiesta (HTTP 408).</translation>
    </message>
    <message>
        <source>Request conflicts with the server&apos;s state (HTTP 409).</source>
        <translation>La richiesta è in conflitto con lo stato del server (HTTP 409).</translation>
    </message>
    <message>
        <source>The playlist is permanently gone from the server (HTTP 410).</source>
        <translation>La playlist è stata rimossa definitivamente dal server (HTTP 410).</translation>
    </message>
    <message>
        <source>The server requires a content length (HTTP 411).</source>
        <translation>Il server richiede la lunghezza del contenuto (HTTP 411).</translation>
    </message>
    <message>
        <source>A precondition failed (HTTP 412).</source>
        <translation>Precondizione non soddisfatta (HTTP 412).</translation>
    </message>
    <message>
        <source>Request is too large (HTTP 413).</source>
        <translation>Richiesta troppo grande (HTTP 413).</translation>
    </message>
    <message>
        <source>Request URL is too long (HTTP 414).</source>
        <translation>URL della richiesta troppo lungo (HTTP 414).</translation>
    </message>
    <message>
        <source>Unsupported content type (HTTP 415).</source>
        <translation>Tipo di contenuto non supportato (HTTP 415).</translation>
    </message>
    <message>
        <source>Requested range can&apos;t be satisfied (HTTP 416).</source>
        <translation>Impossibile soddisfare l&apos;intervallo richiesto (HTTP 416).</translation>
    </message>
    <message>
        <source>The server couldn&apos;t meet the request&apos;s expectations (HTTP 417).</source>
        <translation>Il server non ha potuto soddisfare le aspettative della richiesta (HTTP 417).</translation>
    </message>
    <message>
        <source>The request was sent to the wrong server (HTTP 421).</source>
        <translation>La richiesta è stata inviata al server sbagliato (HTTP 421).</translation>
    </message>
    <message>
        <source>The server understood the request but can&apos;t process it (HTTP 422).</source>
        <translation>Il server ha compreso la richiesta ma non può elaborarla (HTTP 422).</translation>
    </message>
    <message>
        <source>The resource is locked (HTTP 423).</source>
        <translation>La risorsa è bloccata (HTTP 423).</translation>
    </message>
    <message>
        <source>The server won&apos;t process an early request (HTTP 425).</source>
        <translation>Il server non elabora una richiesta anticipata (HTTP 425).</translation>
    </message>
    <message>
        <source>The server requires an upgraded protocol (HTTP 426).</source>
        <translation>Il server richiede un protocollo aggiornato (HTTP 426).</translation>
    </message>
    <message>
        <source>The server requires a precondition (HTTP 428).</source>
        <translation>Il server richiede una precondizione (HTTP 428).</translation>
    </message>
    <message>
        <source>Too many requests. Wait a moment and try again (HTTP 429).</source>
        <translation>Troppe richieste. Attendere un momento e riprovare (HTTP 429).</translation>
    </message>
    <message>
        <source>Request headers are too large (HTTP 431).</source>
        <translation>Intestazioni della richiesta troppo grandi (HTTP 431).</translation>
    </message>
    <message>
        <source>The content is legally unavailable (HTTP 451).</source>
        <translation>Il contenuto non è disponibile per motivi legali (HTTP 451).</translation>
    </message>
    <message>
        <source>The server crashed while processing the request (HTTP 500). Try again later.</source>
        <translation>Il server ha avuto un arresto anomalo durante l&apos;elaborazione della richiesta (HTTP 500). Riprovare più tardi.</translation>
    </message>
    <message>
        <source>The server doesn&apos;t support this operation (HTTP 501).</source>
        <translation>Il server non supporta questa operazione (HTTP 501).</translation>
    </message>
    <message>
        <source>Bad gateway. The server got a bad response from upstream (HTTP 502).</source>
        <translation>Gateway non valido. Il server ha ricevuto una risposta non valida dal server a monte (HTTP 502).</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable (HTTP 503). Try again later.</source>
        <translation>Il server è temporaneamente non disponibile (HTTP 503). Riprovare più tardi.</translation>
    </message>
    <message>
        <source>Gateway timed out (HTTP 504). Try again later.</source>
        <translation>Timeout del gateway (HTTP 504). Riprovare più tardi.</translation>
    </message>
    <message>
        <source>HTTP version not supported by the server (HTTP 505).</source>
        <translation>Versione HTTP non supportata dal server (HTTP 505).</translation>
    </message>
    <message>
        <source>The server has a variant negotiation loop (HTTP 506).</source>
        <translation>Il server presenta un ciclo di negoziazione delle varianti (HTTP 506).</translation>
    </message>
    <message>
        <source>The server is out of storage (HTTP 507).</source>
        <translation>Spazio di archiviazione esaurito sul server (HTTP 507).</translation>
    </message>
    <message>
        <source>The server detected a request loop (HTTP 508).</source>
        <translation>Il server ha rilevato un ciclo di richieste (HTTP 508).</translation>
    </message>
    <message>
        <source>The server requires further request extensions (HTTP 510).</source>
        <translation>Il server richiede ulteriori estensioni della richiesta (HTTP 510).</translation>
    </message>
    <message>
        <source>Network authentication required (HTTP 511).</source>
        <translation>Autenticazione di rete richiesta (HTTP 511).</translation>
    </message>
    <message>
        <source>The server rejected the request (HTTP %1).</source>
        <translation>Il server ha rifiutato la richiesta (HTTP %1).</translation>
    </message>
    <message>
        <source>Server error (HTTP %1). Try again later.</source>
        <translation>Errore del server (HTTP %1). Riprovare più tardi.</translation>
    </message>
    <message>
        <source>Unexpected HTTP response: %1</source>
        <translation>Risposta HTTP imprevista: %1</translation>
    </message>
    <message>
        <source>Network request failed.</source>
        <translation>Richiesta di rete non riuscita.</translation>
    </message>
    <message>
        <source>The server returned an unexpected response.</source>
        <translation>Il server ha restituito una risposta imprevista.</translation>
    </message>
    <message>
        <source>The server refused the connection. It may be down or blocking your IP.</source>
        <translation>Il server ha rifiutato la connessione. Potrebbe essere inattivo o bloccare l&apos;IP in uso.</translation>
    </message>
    <message>
        <source>The server closed the connection before the response was complete.</source>
        <translation>Il server ha chiuso la connessione prima del completamento della risposta.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find the server. The URL may be wrong or you may be offline.</source>
        <translation>Server non trovato. L&apos;URL potrebbe essere errato o il dispositivo potrebbe essere offline.</translation>
    </message>
    <message>
        <source>Secure (HTTPS) connection failed. The certificate may be invalid or expired.</source>
        <translation>Connessione sicura (HTTPS) non riuscita. Il certificato potrebbe essere non valido o scaduto.</translation>
    </message>
    <message>
        <source>Your network connection is failing.</source>
        <translation>La connessione di rete non funziona.</translation>
    </message>
    <message>
        <source>Background network requests are not allowed.</source>
        <translation>Le richieste di rete in background non sono consentite.</translation>
    </message>
    <message>
        <source>The server redirected too many times.</source>
        <translation>Il server ha effettuato troppi reindirizzamenti.</translation>
    </message>
    <message>
        <source>The server redirected from HTTPS to HTTP, which is not allowed.</source>
        <translation>Il server ha reindirizzato da HTTPS a HTTP, il che non è consentito.</translation>
    </message>
    <message>
        <source>An unknown network error occurred.</source>
        <translation>Si è verificato un errore di rete sconosciuto.</translation>
    </message>
    <message>
        <source>Proxy server error. Check your proxy settings.</source>
        <translation>Errore del server proxy. Controllare le impostazioni del proxy.</translation>
    </message>
    <message>
        <source>The requested operation isn&apos;t permitted on this content.</source>
        <translation>L&apos;operazione richiesta non è consentita su questo contenuto.</translation>
    </message>
    <message>
        <source>The server asked us to resend the request, which can&apos;t be done safely.</source>
        <translation>Il server ha chiesto di inviare nuovamente la richiesta, cosa che non può essere fatta in sicurezza.</translation>
    </message>
    <message>
        <source>Protocol error. The server&apos;s response is malformed.</source>
        <translation>Errore di protocollo. La risposta del server non è valida.</translation>
    </message>
    <message>
        <source>Download timed out. The server stopped responding.</source>
        <translation>Tempo scaduto per il download. Il server ha smesso di rispondere.</translation>
    </message>
    <message>
        <source>Download timed out. The server didn&apos;t respond within 1 second.</source>
        <translation>Tempo scaduto per il download. Il server non ha risposto entro 1 secondo.</translation>
    </message>
    <message numerus="yes">
        <source>Download timed out. The server didn&apos;t respond within %n seconds.</source>
        <translation>
            <numerusform>Tempo scaduto per il download. Il server non ha risposto entro %n secondo.</numerusform>
            <numerusform>Tempo scaduto per il download. Il server non ha risposto entro %n secondi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>net</name>
    <message>
        <source>The download is larger than the allowed %1.</source>
        <translation>Il download supera il limite consentito di %1.</translation>
    </message>
    <message numerus="yes">
        <source>The download did not finish within the allowed %n seconds.</source>
        <translation>
            <numerusform>Il download non è terminato entro il limite di %n secondo.</numerusform>
            <numerusform>Il download non è terminato entro il limite di %n secondi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The download was too slow: less than %1 arrived in %n seconds.</source>
        <translation>
            <numerusform>Il download era troppo lento: meno di %1 ricevuti in %n secondo.</numerusform>
            <numerusform>Il download era troppo lento: meno di %1 ricevuti in %n secondi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>net::SpeedTest</name>
    <message>
        <source>Couldn&apos;t reach the speed test server.</source>
        <translation>Impossibile raggiungere il server del test di velocità.</translation>
    </message>
    <message>
        <source>The speed test connection dropped.</source>
        <translation>La connessione del test di velocità si è interrotta.</translation>
    </message>
</context>
<context>
    <name>oauthloopback</name>
    <message>
        <source>Bad Request</source>
        <translation>Richiesta non valida</translation>
    </message>
    <message>
        <source>Missing query parameters</source>
        <translation>Parametri della richiesta mancanti</translation>
    </message>
</context>
<context>
    <name>player::CastOverlay</name>
    <message>
        <source>Still searching. Make sure your TV and this device are on the same network.</source>
        <translation>Ricerca ancora in corso. Assicurarsi che la TV e questo dispositivo siano sulla stessa rete.</translation>
    </message>
    <message>
        <source>Searching for cast devices...</source>
        <translation>Ricerca dei dispositivi di trasmissione...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Cast to TV</source>
        <translation>Trasmetti alla TV</translation>
    </message>
</context>
<context>
    <name>player::EpisodePickerOverlay</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Previous season</source>
        <translation>Stagione precedente</translation>
    </message>
    <message>
        <source>Next season</source>
        <translation>Stagione successiva</translation>
    </message>
    <message>
        <source>Browse seasons</source>
        <translation>Sfoglia stagioni</translation>
    </message>
    <message>
        <source>Seasons</source>
        <translation>Stagioni</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Episodi</translation>
    </message>
    <message>
        <source>E%1</source>
        <translation>E%1</translation>
    </message>
</context>
<context>
    <name>player::EqualizerPanel</name>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Pre</source>
        <comment>equalizer column of the preamplifier gain; as short as possible</comment>
        <translation>Pre</translation>
    </message>
</context>
<context>
    <name>player::MultiScreenWindow</name>
    <message>
        <source>Multi Screen</source>
        <translation>Multischermo</translation>
    </message>
    <message>
        <source>No Streams Yet</source>
        <translation>Ancora nessun flusso</translation>
    </message>
    <message numerus="yes">
        <source>Right-click a live channel and choose Play in Multi Screen. Up to %n streams can play at once.</source>
        <translation>
            <numerusform>Fare clic con il tasto destro su un canale in diretta e scegliere Riproduci in Multischermo. È possibile riprodurre fino a %n flusso contemporaneamente.</numerusform>
            <numerusform>Fare clic con il tasto destro su un canale in diretta e scegliere Riproduci in Multischermo. È possibile riprodurre fino a %n flussi contemporaneamente.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>player::PipPlaceholder</name>
    <message>
        <source>Playing in picture-in-picture</source>
        <translation>Riproduzione in picture-in-picture</translation>
    </message>
</context>
<context>
    <name>player::PipWindow</name>
    <message>
        <source>Picture in Picture</source>
        <translation>Immagine nell&apos;immagine</translation>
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
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>Chiudi player</translation>
    </message>
    <message>
        <source>Episode %1</source>
        <translation>Episodio %1</translation>
    </message>
    <message>
        <source>Next episode %1</source>
        <translation>Episodio successivo %1</translation>
    </message>
    <message>
        <source>Next episode</source>
        <translation>Episodio successivo</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Could not play stream</source>
        <translation>Impossibile riprodurre il flusso</translation>
    </message>
    <message>
        <source>Stream did not start</source>
        <translation>Il flusso non si è avviato</translation>
    </message>
    <message>
        <source>Timed out waiting for the stream</source>
        <translation>Tempo scaduto in attesa del flusso</translation>
    </message>
    <message>
        <source>The live source closed the connection.</source>
        <translation>La sorgente in diretta ha chiuso la connessione.</translation>
    </message>
    <message>
        <source>Casting unavailable</source>
        <translation>Trasmissione non disponibile</translation>
    </message>
    <message>
        <source>Chromecast is turned off on the VLC 4.0 engine because that build is not yet stable. This is a VLC limitation, not the app. Switch to VLC 3.0 in Settings; VLC 4.0 support will return with its stable release.</source>
        <translation>Chromecast è disattivato con il motore VLC 4.0 perché quella versione non è ancora stabile. Si tratta di una limitazione di VLC, non dell&apos;app. Passare a VLC 3.0 nelle Impostazioni; il supporto per VLC 4.0 tornerà con la sua versione stabile.</translation>
    </message>
    <message>
        <source>Chromecast is not available on the VLC 2.x engine. Switch to the VLC 3.0 engine in Settings to cast.</source>
        <translation>Chromecast non è disponibile con il motore VLC 2.x. Passare al motore VLC 3.0 nelle Impostazioni per trasmettere.</translation>
    </message>
    <message>
        <source>Casting is off</source>
        <translation>Trasmissione disattivata</translation>
    </message>
    <message>
        <source>Turn on Chromecast in Settings, then restart the app.</source>
        <translation>Attivare Chromecast nelle Impostazioni, quindi riavviare l&apos;app.</translation>
    </message>
    <message>
        <source>Start playback first</source>
        <translation>Avviare prima la riproduzione</translation>
    </message>
    <message>
        <source>Casting sends what you&apos;re watching to your TV. Open a channel or video first, then cast it. Devices on your network are discovered once playback starts.</source>
        <translation>La trasmissione invia alla TV ciò che si sta guardando. Aprire prima un canale o un video, quindi trasmetterlo. I dispositivi della rete vengono rilevati all&apos;avvio della riproduzione.</translation>
    </message>
    <message>
        <source>Casting to %1</source>
        <translation>Trasmissione a %1</translation>
    </message>
    <message>
        <source>Casting failed</source>
        <translation>Trasmissione non riuscita</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the device. Back to local playback.</source>
        <translation>Impossibile raggiungere il dispositivo. Ritorno alla riproduzione locale.</translation>
    </message>
    <message>
        <source>The stream ended without any picture or sound. It may be damaged or in a format that cannot be played. Try again later or ask your provider.</source>
        <translation>Il flusso è terminato senza immagine né audio. Potrebbe essere danneggiato o in un formato non riproducibile. Riprovare più tardi o rivolgersi al proprio fornitore.</translation>
    </message>
    <message>
        <source>Stream stopped early</source>
        <translation>Flusso interrotto prima della fine</translation>
    </message>
    <message>
        <source>The stream stopped at %1 of %2, before its end. The connection may have dropped or the file may be incomplete. Try again to continue watching.</source>
        <translation>Il flusso si è interrotto a %1 di %2, prima della fine. La connessione potrebbe essersi interrotta o il file potrebbe essere incompleto. Riprovare per continuare la visione.</translation>
    </message>
    <message>
        <source>The stream stopped before it reached %1 of %2. The connection may have dropped or the file may be incomplete. Try again to continue watching.</source>
        <translation>Il flusso si è interrotto prima di raggiungere %1 di %2. La connessione potrebbe essersi interrotta o il file potrebbe essere incompleto. Riprovare per continuare la visione.</translation>
    </message>
    <message>
        <source>Can&apos;t continue where you left off</source>
        <translation>Impossibile riprendere da dove eri rimasto</translation>
    </message>
    <message>
        <source>This stream cannot jump to %1, so it plays from the start. Your place is kept.</source>
        <translation>Questo flusso non può passare a %1, quindi viene riprodotto dall&apos;inizio. La tua posizione resta salvata.</translation>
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
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Velocità di riproduzione</translation>
    </message>
    <message>
        <source>Track delay</source>
        <translation>Ritardo traccia</translation>
    </message>
    <message>
        <source>Video settings</source>
        <translation>Impostazioni video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Sottotitoli</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>player::PlayerControlBar</name>
    <message>
        <source>Restart stream</source>
        <translation>Riavvia flusso</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Riproduci / Pausa</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>Tracce audio</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Nessuna traccia audio</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Sottotitoli</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Nessun sottotitolo</translation>
    </message>
    <message>
        <source>Exit picture in picture</source>
        <translation>Esci da picture in picture</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation>Immagine nell&apos;immagine</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Disattiva / Attiva audio</translation>
    </message>
    <message>
        <source>Cast to device</source>
        <translation>Trasmetti a un dispositivo</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Velocità di riproduzione</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Informazioni sul flusso</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Episodi</translation>
    </message>
    <message>
        <source>Channel list</source>
        <translation>Elenco canali</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Attiva/disattiva schermo intero</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>Vai in diretta</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>player::PlayerEndedOverlay</name>
    <message>
        <source>Finished</source>
        <translation>Terminato</translation>
    </message>
    <message>
        <source>Would you like to watch it again?</source>
        <translation>Guardarlo di nuovo?</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Riguarda</translation>
    </message>
</context>
<context>
    <name>player::PlayerTrackOverlay</name>
    <message>
        <source>Tracks</source>
        <translation>Tracce</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Nessuna traccia audio</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Nessun sottotitolo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Sottotitoli</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Traccia %1</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
</context>
<context>
    <name>player::ResumeOverlay</name>
    <message>
        <source>Continue watching?</source>
        <translation>Continuare la visione?</translation>
    </message>
    <message>
        <source>Continue · %1</source>
        <translation>Continua · %1</translation>
    </message>
    <message>
        <source>You left off at %1.</source>
        <translation>Visione interrotta a %1.</translation>
    </message>
</context>
<context>
    <name>player::SeekSkipButton</name>
    <message>
        <source>%1s</source>
        <translation>%1s</translation>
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
        <translation>In diretta</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Timeshift</source>
        <translation>Timeshift</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>In riproduzione</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>Buffering</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Interrotto</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Terminato</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>%1 ch</source>
        <translation>%1 can.</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Informazioni sul flusso</translation>
    </message>
    <message>
        <source>SOURCE URL</source>
        <translation>URL SORGENTE</translation>
    </message>
    <message>
        <source>Stream type</source>
        <translation>Tipo di flusso</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Proporzioni</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Frequenza fotogrammi</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Codec video</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Codec audio</translation>
    </message>
    <message>
        <source>Channels</source>
        <comment>audio channels of the stream</comment>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Frequenza di campionamento</translation>
    </message>
    <message>
        <source>Input bitrate</source>
        <translation>Bitrate in ingresso</translation>
    </message>
    <message>
        <source>Demux bitrate</source>
        <translation>Bitrate demux</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>Buffer</translation>
    </message>
    <message>
        <source>Dropped frames</source>
        <translation>Fotogrammi persi</translation>
    </message>
    <message>
        <source>Displayed frames</source>
        <translation>Fotogrammi visualizzati</translation>
    </message>
    <message>
        <source>Lost audio buffers</source>
        <translation>Buffer audio persi</translation>
    </message>
    <message>
        <source>Stream health</source>
        <translation>Stato del flusso</translation>
    </message>
    <message>
        <source>Decoded</source>
        <translation>Decodificati</translation>
    </message>
    <message>
        <source>Data read</source>
        <translation>Dati letti</translation>
    </message>
</context>
<context>
    <name>player::VideoSettingsOverlay</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvato</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Save to playlist</source>
        <translation>Salva nella playlist</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Proporzioni</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Deinterlacciamento</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Equalizzatore</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturazione</translation>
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
        <translation>Impossibile caricare libvlc da %1</translation>
    </message>
    <message>
        <source>libvlc_new returned null</source>
        <translation>libvlc_new ha restituito null</translation>
    </message>
    <message>
        <source>libvlc_media_player_new returned null</source>
        <translation>libvlc_media_player_new ha restituito null</translation>
    </message>
    <message>
        <source>VLC playback error</source>
        <translation>Errore di riproduzione VLC</translation>
    </message>
</context>
<context>
    <name>playlist</name>
    <message>
        <source>Not a valid M3U playlist (no #EXTM3U or entries)</source>
        <translation>Non è una playlist M3U valida (nessun #EXTM3U né voci)</translation>
    </message>
    <message>
        <source>Cannot open file: %1</source>
        <translation>Impossibile aprire il file: %1</translation>
    </message>
</context>
<context>
    <name>storage</name>
    <message>
        <source>Uncategorized</source>
        <translation>Senza categoria</translation>
    </message>
</context>
<context>
    <name>storage::SyncWorker</name>
    <message>
        <source>Clearing old cache</source>
        <translation>Pulizia della vecchia cache</translation>
    </message>
    <message>
        <source>Saving categories</source>
        <translation>Salvataggio categorie</translation>
    </message>
    <message>
        <source>Saving channels</source>
        <translation>Salvataggio canali</translation>
    </message>
</context>
<context>
    <name>theme::scheme</name>
    <message>
        <source>Coral</source>
        <translation>Corallo</translation>
    </message>
    <message>
        <source>Saffron</source>
        <translation>Zafferano</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indaco</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Cremisi</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa acceso</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde acqua</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Cielo</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lime</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Ambra</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>Ardesia</translation>
    </message>
</context>
<context>
    <name>xui::AccountView</name>
    <message>
        <source>General info</source>
        <translation>Informazioni generali</translation>
    </message>
    <message>
        <source>EPG settings</source>
        <translation>Impostazioni EPG</translation>
    </message>
    <message>
        <source>Playlist settings</source>
        <translation>Impostazioni playlist</translation>
    </message>
    <message>
        <source>Player settings</source>
        <translation>Impostazioni player</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Connessioni</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personalizza</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Attendere...</translation>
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
        <translation>Aggiornamento della playlist in corso</translation>
    </message>
</context>
<context>
    <name>xui::CategoryBrowserView</name>
    <message>
        <source>Live</source>
        <translation>Diretta</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Search in category</source>
        <translation>Cerca nella categoria</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Tutti i canali</translation>
    </message>
    <message>
        <source>All Movies</source>
        <translation>Tutti i film</translation>
    </message>
    <message>
        <source>All Series</source>
        <translation>Tutte le serie</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Password errata</translation>
    </message>
    <message>
        <source>Lock category</source>
        <translation>Blocca categoria</translation>
    </message>
    <message>
        <source>Unlock category</source>
        <translation>Sblocca categoria</translation>
    </message>
    <message>
        <source>Hide category</source>
        <translation>Nascondi categoria</translation>
    </message>
    <message>
        <source>Parental password required</source>
        <translation>Password parentale necessaria</translation>
    </message>
    <message>
        <source>Set a parental password in Settings, under Parental control, before locking categories.</source>
        <translation>Impostare una password parentale nelle Impostazioni, in Controllo parentale, prima di bloccare le categorie.</translation>
    </message>
    <message numerus="yes">
        <source>Search in %Ln categories</source>
        <translation>
            <numerusform>Cerca in %Ln categoria</numerusform>
            <numerusform>Cerca in %Ln categorie</numerusform>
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
        <translation>Tonalità (gradi)</translation>
    </message>
    <message>
        <source>S</source>
        <comment>saturation</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>Saturation (%)</source>
        <translation>Saturazione (%)</translation>
    </message>
    <message>
        <source>B</source>
        <comment>brightness</comment>
        <translation>L</translation>
    </message>
    <message>
        <source>Brightness (%)</source>
        <translation>Luminosità (%)</translation>
    </message>
    <message>
        <source>R</source>
        <comment>red</comment>
        <translation>R</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>G</source>
        <comment>green</comment>
        <translation>G</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>B</source>
        <comment>blue</comment>
        <translation>B</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
</context>
<context>
    <name>xui::ColorPickerField</name>
    <message>
        <source>Pick a color</source>
        <translation>Scegli un colore</translation>
    </message>
</context>
<context>
    <name>xui::ConnectionsPanel</name>
    <message>
        <source>from playlist URL (HTTPS)</source>
        <translation>dall&apos;URL della playlist (HTTPS)</translation>
    </message>
    <message>
        <source>from playlist URL</source>
        <translation>dall&apos;URL della playlist</translation>
    </message>
    <message>
        <source>from server</source>
        <translation>dal server</translation>
    </message>
    <message>
        <source>from server (HTTPS)</source>
        <translation>dal server (HTTPS)</translation>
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
        <translation>Compatibilità</translation>
    </message>
    <message>
        <source>Playlist API</source>
        <translation>API della playlist</translation>
    </message>
    <message>
        <source>Sent when this app contacts your provider, including the playlist download and API calls.</source>
        <translation>Inviato quando l&apos;app contatta il provider, compresi il download della playlist e le chiamate API.</translation>
    </message>
    <message>
        <source>HTTP User-Agent header sent when downloading the playlist and making API calls (live URLs, auth, catalog). Some providers block unknown agents; leave empty to use the app default.</source>
        <translation>Intestazione HTTP User-Agent inviata durante il download della playlist e le chiamate API (URL live, autenticazione, catalogo). Alcuni provider bloccano gli agenti sconosciuti; lasciare vuoto per usare il valore predefinito dell&apos;app.</translation>
    </message>
    <message>
        <source>Give up on a playlist or API request if no data arrives in time.</source>
        <translation>Abbandona una richiesta di playlist o API se i dati non arrivano in tempo.</translation>
    </message>
    <message>
        <source>How long to wait for the first byte from a playlist or API request before treating it as failed. Increase on slow networks; zero uses the built-in default.</source>
        <translation>Tempo di attesa del primo byte di una richiesta di playlist o API prima di considerarla non riuscita. Aumentarlo sulle reti lente; zero usa il valore predefinito integrato.</translation>
    </message>
    <message>
        <source>EPG</source>
        <translation>EPG</translation>
    </message>
    <message>
        <source>Sent when downloading the program guide for this playlist.</source>
        <translation>Inviato durante il download della guida ai programmi di questa playlist.</translation>
    </message>
    <message>
        <source>User-Agent for program guide downloads. Only some external XMLTV hosts check this header.</source>
        <translation>User-Agent per i download della guida ai programmi. Solo alcuni host XMLTV esterni controllano questa intestazione.</translation>
    </message>
    <message>
        <source>Give up on a guide download if it stalls without data.</source>
        <translation>Abbandona il download della guida se si blocca senza ricevere dati.</translation>
    </message>
    <message>
        <source>Same limit for guide downloads, which can be large and slow on busy providers.</source>
        <translation>Stesso limite per i download della guida, che possono essere grandi e lenti con provider sovraccarichi.</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Sent when fetching channel logos and poster artwork.</source>
        <translation>Inviato durante il recupero dei loghi dei canali e delle locandine.</translation>
    </message>
    <message>
        <source>User-Agent for poster and channel logo requests. Useful when a CDN rejects the default agent.</source>
        <translation>User-Agent per le richieste di locandine e loghi dei canali. Utile quando una CDN rifiuta l&apos;agente predefinito.</translation>
    </message>
    <message>
        <source>Give up on an artwork download if it stalls without data.</source>
        <translation>Abbandona il download di un&apos;immagine se si blocca senza ricevere dati.</translation>
    </message>
    <message>
        <source>Same limit for artwork downloads. Lower values fail faster on dead image links.</source>
        <translation>Stesso limite per i download delle immagini. Valori più bassi falliscono prima con i link a immagini non funzionanti.</translation>
    </message>
    <message>
        <source>Endpoint the player connects to when streaming. The host you entered and the one the API reports can differ, in which case both are valid choices.</source>
        <translation>Endpoint a cui il player si connette durante lo streaming. L&apos;host inserito e quello indicato dall&apos;API possono differire; in tal caso entrambi sono scelte valide.</translation>
    </message>
    <message>
        <source>MPEG-TS and HLS use the standard /live/ path with the matching extension. Compatibility drops /live/ and the extension, useful when an ISP blocks the /live/ route.</source>
        <translation>MPEG-TS e HLS usano il percorso standard /live/ con l&apos;estensione corrispondente. Compatibilità omette /live/ e l&apos;estensione, utile quando un ISP blocca il percorso /live/.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Ripristina i valori predefiniti di questi campi, quindi fare clic su Salva per applicarli</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Modifiche in sospeso · fare clic su Salva per applicarle</translation>
    </message>
    <message>
        <source>Default · %1 s</source>
        <translation>Predefinito · %1 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Live streaming</source>
        <translation>Streaming in diretta</translation>
    </message>
    <message>
        <source>User agents</source>
        <translation>User agent</translation>
    </message>
    <message>
        <source>Connection timeouts</source>
        <translation>Timeout di connessione</translation>
    </message>
    <message>
        <source>Stream host</source>
        <translation>Host dei flussi</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Mostra informazioni</translation>
    </message>
    <message>
        <source>Some providers expose a different host for streams than the API server you logged into. Pick the endpoint that actually plays for you. Changing host only affects live streams, not catalog sync.</source>
        <translation>Alcuni provider espongono per i flussi un host diverso dal server API a cui si è effettuato l&apos;accesso. Scegliere l&apos;endpoint che funziona davvero. Il cambio di host riguarda solo i flussi in diretta, non la sincronizzazione del catalogo.</translation>
    </message>
    <message>
        <source>Stream format</source>
        <translation>Formato del flusso</translation>
    </message>
    <message>
        <source>Leave empty to use the default.</source>
        <translation>Lasciare vuoto per usare il valore predefinito.</translation>
    </message>
    <message>
        <source>(no endpoint available)</source>
        <translation>(nessun endpoint disponibile)</translation>
    </message>
    <message>
        <source>Could not save: the settings file cannot be written.</source>
        <translation>Impossibile salvare: il file delle impostazioni non è scrivibile.</translation>
    </message>
</context>
<context>
    <name>xui::CustomizePanel</name>
    <message>
        <source>Search result limit</source>
        <translation>Limite dei risultati di ricerca</translation>
    </message>
    <message>
        <source>How many matches each category shows for a search.</source>
        <translation>Quanti risultati mostra ogni categoria in una ricerca.</translation>
    </message>
    <message>
        <source>Caps how many results appear per category (Live, Movies, Series) when you search. Higher values or Unlimited can slow searches on very large playlists. Takes effect on your next search.</source>
        <translation>Limita il numero di risultati mostrati per categoria (Diretta, Film, Serie) durante una ricerca. Valori più alti o Illimitato possono rallentare le ricerche su playlist molto grandi. Ha effetto dalla ricerca successiva.</translation>
    </message>
    <message>
        <source>Confirm before closing the player</source>
        <translation>Conferma prima di chiudere il player</translation>
    </message>
    <message>
        <source>Ask before stopping a stream you are watching.</source>
        <translation>Chiede conferma prima di interrompere un flusso in visione.</translation>
    </message>
    <message>
        <source>When on, closing a movie or series while it is playing asks for confirmation first. Turn it off to close right away.</source>
        <translation>Se attivo, la chiusura di un film o di una serie in riproduzione richiede prima una conferma. Disattivarlo per chiudere subito.</translation>
    </message>
    <message>
        <source>Auto play next episode</source>
        <translation>Riproduzione automatica dell&apos;episodio successivo</translation>
    </message>
    <message>
        <source>Jump to the next episode automatically as the current one ends.</source>
        <translation>Passa automaticamente all&apos;episodio successivo al termine di quello attuale.</translation>
    </message>
    <message>
        <source>When on, the next episode starts on its own shortly before the current one finishes. Applies to series, not movies or live.</source>
        <translation>Se attivo, l&apos;episodio successivo parte da solo poco prima che quello attuale finisca. Vale per le serie, non per film o canali in diretta.</translation>
    </message>
    <message>
        <source>Switch before the end</source>
        <translation>Passa prima della fine</translation>
    </message>
    <message>
        <source>How many seconds before the end the next episode takes over.</source>
        <translation>Quanti secondi prima della fine parte l&apos;episodio successivo.</translation>
    </message>
    <message>
        <source>The next episode takes over this many seconds before the current one ends, so there is no gap between them.</source>
        <translation>L&apos;episodio successivo subentra questo numero di secondi prima della fine di quello attuale, così non ci sono pause tra i due.</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Mostra informazioni</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Ripristina i valori predefiniti di questi campi, quindi fare clic su Salva per applicarli</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Modifiche in sospeso · fare clic su Salva per applicarle</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <source>Dialogs</source>
        <translation>Finestre di dialogo</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Illimitato</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message numerus="yes">
        <source>%n results</source>
        <translation>
            <numerusform>%n risultato</numerusform>
            <numerusform>%n risultati</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not save: the settings file cannot be written.</source>
        <translation>Impossibile salvare: il file delle impostazioni non è scrivibile.</translation>
    </message>
</context>
<context>
    <name>xui::DetailMovieInfoPanel</name>
    <message>
        <source>Cast: %1</source>
        <translation>Cast: %1</translation>
    </message>
    <message>
        <source>Director: %1</source>
        <translation>Regia: %1</translation>
    </message>
</context>
<context>
    <name>xui::DetailPage</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>Chiudi player</translation>
    </message>
    <message>
        <source>This will stop the stream you&apos;re watching. Are you sure?</source>
        <translation>Il flusso in visione verrà interrotto. Continuare?</translation>
    </message>
    <message>
        <source>Keep watching</source>
        <translation>Continua a guardare</translation>
    </message>
    <message>
        <source>Sleep timer · stops in %1</source>
        <translation>Timer di spegnimento · si ferma tra %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Timer di spegnimento</translation>
    </message>
    <message>
        <source>Could not build a URL for &quot;%1&quot;.</source>
        <translation>Impossibile creare un URL per &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Getting information</source>
        <translation>Recupero informazioni</translation>
    </message>
    <message>
        <source>Watch Trailer</source>
        <translation>Guarda il trailer</translation>
    </message>
    <message>
        <source>Clear watch history</source>
        <translation>Cancella cronologia di visione</translation>
    </message>
    <message>
        <source>Scene preview</source>
        <translation>Anteprima scene</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Informazioni sul flusso</translation>
    </message>
    <message>
        <source>Movie details cannot be loaded right now.</source>
        <translation>Al momento non è possibile caricare i dettagli del film.</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>Non connesso.</translation>
    </message>
    <message>
        <source>Series details cannot be loaded right now.</source>
        <translation>Al momento non è possibile caricare i dettagli della serie.</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot; from your favorites.</source>
        <translation>Impossibile rimuovere &quot;%1&quot; dai preferiti.</translation>
    </message>
    <message>
        <source>Could not add &quot;%1&quot; to your favorites.</source>
        <translation>Impossibile aggiungere &quot;%1&quot; ai preferiti.</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminato</translation>
    </message>
    <message>
        <source>Forget your resume positions for every episode of &quot;%1&quot;? This cannot be undone.</source>
        <translation>Dimenticare le posizioni di ripresa di tutti gli episodi di &quot;%1&quot;? L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Forget your resume position for &quot;%1&quot;? This cannot be undone.</source>
        <translation>Dimenticare la posizione di ripresa di &quot;%1&quot;? L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Watch history cleared.</source>
        <translation>Cronologia di visione cancellata.</translation>
    </message>
    <message>
        <source>Playback stopped</source>
        <translation>Riproduzione interrotta</translation>
    </message>
    <message>
        <source>Your stream was stopped by the sleep timer.</source>
        <translation>Il flusso è stato interrotto dal timer di spegnimento.</translation>
    </message>
</context>
<context>
    <name>xui::DetailSeriesInfoPanel</name>
    <message>
        <source>%1 min/ep</source>
        <translation>%1 min/ep.</translation>
    </message>
    <message>
        <source>Cast: %1</source>
        <translation>Cast: %1</translation>
    </message>
    <message>
        <source>Director: %1</source>
        <translation>Regia: %1</translation>
    </message>
</context>
<context>
    <name>xui::DetailSeriesPanel</name>
    <message>
        <source>Episode · %1</source>
        <translation>Episodio · %1</translation>
    </message>
</context>
<context>
    <name>xui::DialogHeader</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>xui::EpgGuideDrawer</name>
    <message>
        <source>This channel has no EPG identifier, so no programme data is available.</source>
        <translation>Questo canale non ha un identificativo EPG, quindi non sono disponibili dati sui programmi.</translation>
    </message>
    <message>
        <source>Programme guide isn&apos;t available yet. Try again in a moment.</source>
        <translation>La guida ai programmi non è ancora disponibile. Riprovare tra qualche istante.</translation>
    </message>
    <message>
        <source>No programmes for this day.</source>
        <translation>Nessun programma per questo giorno.</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Domani</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ieri</translation>
    </message>
    <message>
        <source>ddd, MMM d</source>
        <translation>ddd d MMM</translation>
    </message>
    <message>
        <source>PROGRAM GUIDE</source>
        <translation>GUIDA AI PROGRAMMI</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>xui::EpgNowNextStrip</name>
    <message>
        <source>Next</source>
        <comment>the programme that follows the one on air, not a button to go on</comment>
        <translation>A seguire</translation>
    </message>
</context>
<context>
    <name>xui::EpgSettingsPanel</name>
    <message>
        <source>Manual refresh</source>
        <translation>Aggiornamento manuale</translation>
    </message>
    <message>
        <source>Force re-download now.</source>
        <translation>Forza un nuovo download ora.</translation>
    </message>
    <message>
        <source>Force the player to re-download the program guide for this playlist, even if the cache hasn&apos;t expired yet.</source>
        <translation>Obbliga il player a scaricare di nuovo la guida ai programmi di questa playlist, anche se la cache non è ancora scaduta.</translation>
    </message>
    <message>
        <source>Enable EPG fetching</source>
        <translation>Abilita il download dell&apos;EPG</translation>
    </message>
    <message>
        <source>Download program guide data for this playlist.</source>
        <translation>Scarica i dati della guida ai programmi per questa playlist.</translation>
    </message>
    <message>
        <source>Master switch for this playlist. When off the app stops downloading new program guide data but keeps anything already cached.</source>
        <translation>Interruttore generale per questa playlist. Se disattivato, l&apos;app smette di scaricare nuovi dati della guida ai programmi ma conserva quelli già nella cache.</translation>
    </message>
    <message>
        <source>EPG source</source>
        <translation>Sorgente EPG</translation>
    </message>
    <message>
        <source>Where this playlist&apos;s program guide comes from.</source>
        <translation>Da dove proviene la guida ai programmi di questa playlist.</translation>
    </message>
    <message>
        <source>Provider EPG uses the guide served by your provider. XMLTV URL downloads guide data from a separate file you specify. Changing the source discards stale cache on the next refresh.</source>
        <translation>EPG del provider usa la guida fornita dal provider. URL XMLTV scarica i dati della guida da un file separato specificato dall&apos;utente. Cambiando la sorgente, la cache obsoleta viene scartata al successivo aggiornamento.</translation>
    </message>
    <message>
        <source>Used when source is XMLTV URL.</source>
        <translation>Usato quando la sorgente è URL XMLTV.</translation>
    </message>
    <message>
        <source>Refresh interval</source>
        <translation>Intervallo di aggiornamento</translation>
    </message>
    <message>
        <source>How often this device redownloads the guide.</source>
        <translation>Ogni quanto questo dispositivo scarica di nuovo la guida.</translation>
    </message>
    <message>
        <source>Minimum wait before this device automatically re-downloads the program guide in the background. Manual refresh can always fetch sooner.</source>
        <translation>Attesa minima prima che questo dispositivo scarichi di nuovo automaticamente la guida ai programmi in background. L&apos;aggiornamento manuale può sempre scaricarla prima.</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Spostamento orario</translation>
    </message>
    <message>
        <source>Offset every programme time by this many hours.</source>
        <translation>Sposta l&apos;orario di ogni programma di questo numero di ore.</translation>
    </message>
    <message>
        <source>Shifts every programme start and end time by the chosen offset. Use when guide times are consistently early or late compared to what actually airs.</source>
        <translation>Sposta l&apos;orario di inizio e fine di ogni programma della differenza scelta. Da usare quando gli orari della guida sono sempre in anticipo o in ritardo rispetto alla messa in onda effettiva.</translation>
    </message>
    <message>
        <source>Show now-playing on channel cards</source>
        <translation>Mostra il programma in onda sulle schede dei canali</translation>
    </message>
    <message>
        <source>Current programme under each title.</source>
        <translation>Programma attuale sotto ogni titolo.</translation>
    </message>
    <message>
        <source>Display the current programme name and a thin progress bar under each live channel&apos;s title.</source>
        <translation>Mostra il nome del programma attuale e una sottile barra di avanzamento sotto il titolo di ogni canale in diretta.</translation>
    </message>
    <message>
        <source>EPG time display</source>
        <translation>Visualizzazione orari EPG</translation>
    </message>
    <message>
        <source>Timezone for programme times.</source>
        <translation>Fuso orario per gli orari dei programmi.</translation>
    </message>
    <message>
        <source>Auto follows your system&apos;s timezone. Override only if the provider publishes times in a fixed timezone that differs from yours.</source>
        <translation>Auto segue il fuso orario del sistema. Modificarlo solo se il provider pubblica gli orari in un fuso orario fisso diverso dal proprio.</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Mostra informazioni</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>Program guide</source>
        <translation>Guida ai programmi</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>Last update</source>
        <translation>Ultimo aggiornamento</translation>
    </message>
    <message>
        <source>Next update</source>
        <translation>Prossimo aggiornamento</translation>
    </message>
    <message>
        <source>Cached</source>
        <translation>Nella cache</translation>
    </message>
    <message>
        <source>Provider EPG</source>
        <translation>EPG del provider</translation>
    </message>
    <message>
        <source>XMLTV URL</source>
        <translation>URL XMLTV</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Ripristina i valori predefiniti di questi campi, quindi fare clic su Salva per applicarli</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Modifiche in sospeso · fare clic su Salva per applicarle</translation>
    </message>
    <message>
        <source>Custom XMLTV URL</source>
        <translation>URL XMLTV personalizzato</translation>
    </message>
    <message>
        <source>Provider EPG URL</source>
        <translation>URL EPG del provider</translation>
    </message>
    <message>
        <source>https://guide.example.com/epg.xml</source>
        <translation>https://guide.example.com/epg.xml</translation>
    </message>
    <message>
        <source>Supported formats: .xml, .xml.gz, .gz</source>
        <translation>Formati supportati: .xml, .xml.gz, .gz</translation>
    </message>
    <message>
        <source>Read-only, provided by your provider.</source>
        <translation>Sola lettura, fornito dal provider.</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>Downloading…  ·  %1 MB</source>
        <translation>Download in corso…  ·  %1 MB</translation>
    </message>
    <message>
        <source>Downloading… %1%  ·  %2 / %3 MB</source>
        <translation>Download in corso… %1%  ·  %2 / %3 MB</translation>
    </message>
    <message>
        <source>Saving programmes…</source>
        <translation>Salvataggio programmi…</translation>
    </message>
    <message>
        <source>Writing… %1%  ·  %2 / %3 programmes</source>
        <translation>Scrittura… %1%  ·  %2 / %3 programmi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Aggiorna ora</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Download in corso…</translation>
    </message>
    <message>
        <source>Cache sync disabled</source>
        <translation>Sincronizzazione della cache disattivata</translation>
    </message>
    <message>
        <source>Waiting for an EPG source</source>
        <translation>In attesa di una sorgente EPG</translation>
    </message>
    <message>
        <source>Writing to local cache…</source>
        <translation>Scrittura nella cache locale…</translation>
    </message>
    <message>
        <source>Last sync failed · retrying in %1s</source>
        <translation>Ultima sincronizzazione non riuscita · nuovo tentativo tra %1 s</translation>
    </message>
    <message>
        <source>Downloading guide data…</source>
        <translation>Download dei dati della guida…</translation>
    </message>
    <message>
        <source>Cache up to date</source>
        <translation>Cache aggiornata</translation>
    </message>
    <message>
        <source>Updating now…</source>
        <translation>Aggiornamento in corso…</translation>
    </message>
    <message>
        <source>Not downloaded yet</source>
        <translation>Non ancora scaricato</translation>
    </message>
    <message>
        <source>Device clock: %1  (%2)</source>
        <translation>Orologio del dispositivo: %1  (%2)</translation>
    </message>
    <message>
        <source>%1 ch  /  %2 pg</source>
        <comment>counts of the stored guide: channels and programmes; spell out or shorten so the two cannot be confused</comment>
        <translation>%1 canali  /  %2 programmi</translation>
    </message>
    <message>
        <source>Due now · %1</source>
        <comment>the next guide update is overdue; %1 is when it was due</comment>
        <translation>In ritardo · %1</translation>
    </message>
    <message>
        <source>Could not save: the settings file cannot be written.</source>
        <translation>Impossibile salvare: il file delle impostazioni non è scrivibile.</translation>
    </message>
    <message>
        <source>Last sync failed · next try %1</source>
        <translation>Ultima sincronizzazione non riuscita · prossimo tentativo %1</translation>
    </message>
</context>
<context>
    <name>xui::FavoriteButton</name>
    <message>
        <source>Saved</source>
        <translation>Salvato</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Preferito</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Rimuovi dai preferiti</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Aggiungi ai preferiti</translation>
    </message>
</context>
<context>
    <name>xui::FavoritesView</name>
    <message>
        <source>No favorites yet</source>
        <translation>Ancora nessun preferito</translation>
    </message>
    <message>
        <source>Tap the heart on a channel, movie, or series to save it here.</source>
        <translation>Fare clic sul cuore di un canale, un film o una serie per salvarlo qui.</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot; from your favorites.</source>
        <translation>Impossibile rimuovere &quot;%1&quot; dai preferiti.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>1 favorite could not be removed.</source>
        <translation>Impossibile rimuovere 1 preferito.</translation>
    </message>
    <message numerus="yes">
        <source>%n favorites could not be removed.</source>
        <translation>
            <numerusform>Impossibile rimuovere %n preferito.</numerusform>
            <numerusform>Impossibile rimuovere %n preferiti.</numerusform>
        </translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>DIRETTA</translation>
    </message>
    <message>
        <source>CHANNELS</source>
        <translation>CANALI</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILM</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SERIE</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Clear live channels?</source>
        <translation>Cancellare i canali in diretta preferiti?</translation>
    </message>
    <message>
        <source>Clear channels?</source>
        <translation>Cancellare i canali preferiti?</translation>
    </message>
    <message>
        <source>Clear movies?</source>
        <translation>Cancellare i film preferiti?</translation>
    </message>
    <message>
        <source>Clear series?</source>
        <translation>Cancellare le serie preferite?</translation>
    </message>
    <message>
        <source>This will remove all your saved live channel favorites. This cannot be undone.</source>
        <translation>Verranno rimossi tutti i canali in diretta salvati nei preferiti. L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>This will remove all your saved channel favorites. This cannot be undone.</source>
        <translation>Verranno rimossi tutti i canali salvati nei preferiti. L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>This will remove all your saved movie favorites. This cannot be undone.</source>
        <translation>Verranno rimossi tutti i film salvati nei preferiti. L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>This will remove all your saved series favorites. This cannot be undone.</source>
        <translation>Verranno rimosse tutte le serie salvate nei preferiti. L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>1 favorite</source>
        <translation>1 preferito</translation>
    </message>
    <message numerus="yes">
        <source>%n favorites</source>
        <translation>
            <numerusform>%n preferito</numerusform>
            <numerusform>%n preferiti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::GeneralInfoPanel</name>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Subscription expires</source>
        <translation>Scadenza abbonamento</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creato</translation>
    </message>
    <message>
        <source>Trial account</source>
        <translation>Account di prova</translation>
    </message>
    <message>
        <source>Max connections</source>
        <translation>Connessioni massime</translation>
    </message>
    <message>
        <source>Allowed formats</source>
        <translation>Formati consentiti</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Port (HTTP)</source>
        <translation>Porta (HTTP)</translation>
    </message>
    <message>
        <source>Port (HTTPS)</source>
        <translation>Porta (HTTPS)</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Fuso orario</translation>
    </message>
    <message>
        <source>Server time</source>
        <translation>Ora del server</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Provider message</source>
        <translation>Messaggio del provider</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Nascondi password</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostra password</translation>
    </message>
    <message>
        <source>M3U playlist</source>
        <translation>Playlist M3U</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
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
        <translation>Valutazione: più alta</translation>
    </message>
    <message>
        <source>Rating: low</source>
        <translation>Valutazione: più bassa</translation>
    </message>
    <message>
        <source>Recently added</source>
        <translation>Aggiunti di recente</translation>
    </message>
    <message>
        <source>Oldest added</source>
        <translation>Aggiunti meno di recente</translation>
    </message>
    <message>
        <source>No movies</source>
        <translation>Nessun film</translation>
    </message>
    <message>
        <source>No series</source>
        <translation>Nessuna serie</translation>
    </message>
    <message>
        <source>This playlist has no movies.</source>
        <translation>Questa playlist non contiene film.</translation>
    </message>
    <message>
        <source>This playlist has no series.</source>
        <translation>Questa playlist non contiene serie.</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message numerus="yes">
        <source>Search in %n movies</source>
        <translation>
            <numerusform>Cerca tra %n film</numerusform>
            <numerusform>Cerca tra %n film</numerusform>
        </translation>
    </message>
    <message>
        <source>Search in movies</source>
        <translation>Cerca tra i film</translation>
    </message>
    <message numerus="yes">
        <source>Search in %n series</source>
        <translation>
            <numerusform>Cerca tra %n serie</numerusform>
            <numerusform>Cerca tra %n serie</numerusform>
        </translation>
    </message>
    <message>
        <source>Search in series</source>
        <translation>Cerca tra le serie</translation>
    </message>
</context>
<context>
    <name>xui::HCarousel</name>
    <message>
        <source>Scroll left</source>
        <translation>Scorri a sinistra</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Scorri a destra</translation>
    </message>
</context>
<context>
    <name>xui::HiddenCategoriesPanel</name>
    <message>
        <source>%1/%2 categories</source>
        <translation>%1/%2 categorie</translation>
    </message>
    <message>
        <source>No categories</source>
        <translation>Nessuna categoria</translation>
    </message>
    <message>
        <source>This playlist has no Live, Movies, or Series categories to manage yet.</source>
        <translation>Questa playlist non ha ancora categorie di TV in diretta, film o serie da gestire.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>DIRETTA</translation>
    </message>
    <message>
        <source>CATEGORIES</source>
        <translation>CATEGORIE</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILM</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SERIE</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostra tutte</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Nascondi tutte</translation>
    </message>
</context>
<context>
    <name>xui::KeyValueEditor</name>
    <message>
        <source>Add parameter</source>
        <translation>Aggiungi parametro</translation>
    </message>
    <message>
        <source>key</source>
        <translation>chiave</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valore</translation>
    </message>
    <message>
        <source>Remove parameter</source>
        <translation>Rimuovi parametro</translation>
    </message>
</context>
<context>
    <name>xui::LegacyImportDialog</name>
    <message>
        <source>Import from Korvix</source>
        <translation>Importa da Korvix</translation>
    </message>
    <message>
        <source>We found these accounts from your previous app. Choose which ones to add to your library.</source>
        <translation>Sono stati trovati questi account dell&apos;app precedente. Scegliere quali aggiungere alla libreria.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Aggiunta in corso...</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Aggiunto</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
</context>
<context>
    <name>xui::LiveChannelDelegate</name>
    <message>
        <source>Direct source (external link)</source>
        <translation>Sorgente diretta (link esterno)</translation>
    </message>
</context>
<context>
    <name>xui::LiveChannelOverlay</name>
    <message>
        <source>Categories</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Previous category</source>
        <translation>Categoria precedente</translation>
    </message>
    <message>
        <source>Next category</source>
        <translation>Categoria successiva</translation>
    </message>
    <message>
        <source>Browse categories</source>
        <translation>Sfoglia categorie</translation>
    </message>
</context>
<context>
    <name>xui::LivePane</name>
    <message>
        <source>Search live channels</source>
        <translation>Cerca canali in diretta</translation>
    </message>
    <message>
        <source>No live channels</source>
        <translation>Nessun canale in diretta</translation>
    </message>
    <message>
        <source>This playlist has no live channels.</source>
        <translation>Questa playlist non contiene canali in diretta.</translation>
    </message>
    <message>
        <source>Program guide</source>
        <translation>Guida ai programmi</translation>
    </message>
    <message>
        <source>Catch-up</source>
        <translation>Catch-up</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Selezionare un canale</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Ricomincia</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Play in Multi Screen</source>
        <translation>Riproduci in Multischermo</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Informazioni sul flusso</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Rimuovi dai preferiti</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Aggiungi ai preferiti</translation>
    </message>
    <message>
        <source>Sleep timer · stops in %1</source>
        <translation>Timer di spegnimento · si ferma tra %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Timer di spegnimento</translation>
    </message>
    <message>
        <source>Stream stopped</source>
        <translation>Flusso interrotto</translation>
    </message>
    <message>
        <source>Your stream was stopped by the sleep timer.</source>
        <translation>Il flusso è stato interrotto dal timer di spegnimento.</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot; from your favorites.</source>
        <translation>Impossibile rimuovere &quot;%1&quot; dai preferiti.</translation>
    </message>
    <message>
        <source>Could not add &quot;%1&quot; to your favorites.</source>
        <translation>Impossibile aggiungere &quot;%1&quot; ai preferiti.</translation>
    </message>
    <message numerus="yes">
        <source>Search in %n live channels</source>
        <translation>
            <numerusform>Cerca tra %n canale in diretta</numerusform>
            <numerusform>Cerca tra %n canali in diretta</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::LogsDialog</name>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Application Logs</source>
        <translation>Log dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Search logs</source>
        <translation>Cerca nei log</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Copia tutto</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message numerus="yes">
        <source>%n new logs</source>
        <translation>
            <numerusform>%n nuovo log</numerusform>
            <numerusform>%n nuovi log</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiato negli appunti</translation>
    </message>
    <message>
        <source>Save Logs</source>
        <translation>Salva log</translation>
    </message>
    <message>
        <source>Log files (*.log);;Text files (*.txt);;All files (*)</source>
        <translation>File di log (*.log);;File di testo (*.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>The logs could not be saved.</source>
        <translation>Impossibile salvare i log.</translation>
    </message>
</context>
<context>
    <name>xui::M3uGeneratorDialog</name>
    <message>
        <source>Enter the server URL.</source>
        <translation>Inserire l&apos;URL del server.</translation>
    </message>
    <message>
        <source>Enter the username.</source>
        <translation>Inserire il nome utente.</translation>
    </message>
    <message>
        <source>Enter the password.</source>
        <translation>Inserire la password.</translation>
    </message>
    <message>
        <source>The playlist URL would exceed %1 characters.</source>
        <translation>L&apos;URL della playlist supererebbe %1 caratteri.</translation>
    </message>
    <message>
        <source>Generate Playlist URL</source>
        <translation>Genera URL della playlist</translation>
    </message>
    <message>
        <source>Generate playlist URL</source>
        <translation>Genera URL della playlist</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>URL del server</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Operazione riuscita</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Type &quot;%1&quot; to confirm</source>
        <translation>Digitare &quot;%1&quot; per confermare</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
</context>
<context>
    <name>xui::ParentalGate</name>
    <message>
        <source>Locked category</source>
        <translation>Categoria bloccata</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Password parentale</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Inserire la password</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>Enter your parental password to view this category.</source>
        <translation>Inserire la password parentale per visualizzare questa categoria.</translation>
    </message>
    <message>
        <source>Enter your parental password to view &apos;%1&apos;.</source>
        <translation>Inserire la password parentale per visualizzare &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>xui::PlayerSettingsPanel</name>
    <message>
        <source>Smaller</source>
        <translation>Più piccolo</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Piccolo</translation>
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
        <translation>Più grande</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Sottile</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Spesso</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Leggero</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Forte</translation>
    </message>
    <message>
        <source>Use custom styling</source>
        <translation>Usa stile personalizzato</translation>
    </message>
    <message>
        <source>Override VLC defaults with font, size, color, outline, and background.</source>
        <translation>Sostituisce le impostazioni predefinite di VLC con carattere, dimensione, colore, contorno e sfondo.</translation>
    </message>
    <message>
        <source>Off keeps VLC&apos;s built-in subtitle styling. Turn on only if you want to customize text subtitles (SRT, ASS, etc.). Saved styling applies the next time you start the app.</source>
        <translation>Se disattivato, viene mantenuto lo stile dei sottotitoli integrato di VLC. Attivarlo solo per personalizzare i sottotitoli di testo (SRT, ASS, ecc.). Lo stile salvato si applica al successivo avvio dell&apos;app.</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Typeface used for text-based subtitles.</source>
        <translation>Carattere usato per i sottotitoli di testo.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Relative subtitle size on the video.</source>
        <translation>Dimensione relativa dei sottotitoli sul video.</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Colore del testo</translation>
    </message>
    <message>
        <source>Foreground color for rendered subtitle text.</source>
        <translation>Colore di primo piano del testo dei sottotitoli.</translation>
    </message>
    <message>
        <source>Text outline</source>
        <translation>Contorno del testo</translation>
    </message>
    <message>
        <source>Border around letters for readability on bright scenes.</source>
        <translation>Bordo attorno alle lettere per una migliore leggibilità nelle scene luminose.</translation>
    </message>
    <message>
        <source>Outline color</source>
        <translation>Colore del contorno</translation>
    </message>
    <message>
        <source>Color of the letter border.</source>
        <translation>Colore del bordo delle lettere.</translation>
    </message>
    <message>
        <source>Background box</source>
        <translation>Riquadro di sfondo</translation>
    </message>
    <message>
        <source>Semi-transparent box behind the subtitle line.</source>
        <translation>Riquadro semitrasparente dietro la riga dei sottotitoli.</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Fill color when a background box is enabled.</source>
        <translation>Colore di riempimento quando il riquadro di sfondo è attivo.</translation>
    </message>
    <message>
        <source>Per-stream options</source>
        <translation>Opzioni per flusso</translation>
    </message>
    <message>
        <source>libvlc options applied to every stream this playlist opens, one :key=value per row (leave the value empty for a flag). Takes effect the next time you open a stream, no restart needed.</source>
        <translation>Opzioni libvlc applicate a ogni flusso aperto da questa playlist, una :chiave=valore per riga (lasciare vuoto il valore per un flag). Hanno effetto alla successiva apertura di un flusso, senza riavvio.</translation>
    </message>
    <message>
        <source>Advanced libVLC media options passed to every stream opened from this playlist. Use one :key=value per line, or a flag name with no value. Wrong values can break playback; restore defaults if unsure.</source>
        <translation>Opzioni multimediali avanzate di libVLC passate a ogni flusso aperto da questa playlist. Usare una :chiave=valore per riga, oppure il nome di un flag senza valore. Valori errati possono compromettere la riproduzione; in caso di dubbio, ripristinare i predefiniti.</translation>
    </message>
    <message>
        <source>Auto-reconnect live streams</source>
        <translation>Riconnessione automatica dei flussi in diretta</translation>
    </message>
    <message>
        <source>When a live stream is interrupted, try to reopen it automatically before showing an error.</source>
        <translation>Quando un flusso in diretta si interrompe, tenta di riaprirlo automaticamente prima di mostrare un errore.</translation>
    </message>
    <message>
        <source>If the provider drops a live stream, the player reopens the same channel a few times instead of freezing the picture. If every attempt fails, an error is shown so you are not left waiting.</source>
        <translation>Se il provider interrompe un flusso in diretta, il player riapre lo stesso canale alcune volte invece di bloccare l&apos;immagine. Se tutti i tentativi falliscono, viene mostrato un errore per non lasciare l&apos;utente in attesa.</translation>
    </message>
    <message>
        <source>Reconnect attempts</source>
        <translation>Tentativi di riconnessione</translation>
    </message>
    <message>
        <source>How many times to retry before giving up.</source>
        <translation>Quante volte riprovare prima di rinunciare.</translation>
    </message>
    <message>
        <source>Delay between attempts</source>
        <translation>Ritardo tra i tentativi</translation>
    </message>
    <message>
        <source>How long to wait before each retry.</source>
        <translation>Quanto attendere prima di ogni nuovo tentativo.</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Mostra informazioni</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Riavvio necessario</translation>
    </message>
    <message>
        <source>Subtitle styling changed. The app needs to restart for it to apply in playback. Restart now?</source>
        <translation>Lo stile dei sottotitoli è cambiato. L&apos;app deve essere riavviata perché venga applicato durante la riproduzione. Riavviare ora?</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Riavvia ora</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Please close and reopen the app manually.</source>
        <translation>Chiudere e riaprire l&apos;app manualmente.</translation>
    </message>
    <message>
        <source>Live reconnect settings saved.</source>
        <translation>Impostazioni di riconnessione in diretta salvate.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predefinito di sistema</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Ripristina i valori predefiniti di questi campi, quindi fare clic su Salva per applicarli</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Modifiche in sospeso · fare clic su Salva per applicarle</translation>
    </message>
    <message>
        <source>Custom subtitle appearance</source>
        <translation>Aspetto personalizzato dei sottotitoli</translation>
    </message>
    <message>
        <source>Playback parameters</source>
        <translation>Parametri di riproduzione</translation>
    </message>
    <message>
        <source>Live reconnect</source>
        <translation>Riconnessione in diretta</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n tentativo</numerusform>
            <numerusform>%n tentativi</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Could not save: the settings file cannot be written.</source>
        <translation>Impossibile salvare: il file delle impostazioni non è scrivibile.</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistCard</name>
    <message>
        <source>Never synced</source>
        <translation>Mai sincronizzata</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>Sincronizzata ora</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>Sincronizzata %1 min fa</translation>
    </message>
    <message>
        <source>Synced %1 h ago</source>
        <translation>Sincronizzata %1 h fa</translation>
    </message>
    <message>
        <source>Synced %1 d ago</source>
        <translation>Sincronizzata %1 g fa</translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation>Sincronizzata il %1</translation>
    </message>
    <message>
        <source>MMM d, yyyy</source>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Altre opzioni</translation>
    </message>
    <message>
        <source>Password-protected</source>
        <translation>Protetta da password</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>Eliminazione in corso</translation>
    </message>
    <message>
        <source>Opens via provider API</source>
        <translation>Si apre tramite l&apos;API del provider</translation>
    </message>
    <message>
        <source>Opens as a raw M3U playlist</source>
        <translation>Si apre come playlist M3U semplice</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>Aggiungi note</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistCarousel</name>
    <message>
        <source>Scroll left</source>
        <translation>Scorri a sinistra</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Scorri a destra</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistDetailPage</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Si è verificato un errore</translation>
    </message>
    <message>
        <source>Back to playlists</source>
        <translation>Torna alle playlist</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Show app logs</source>
        <translation>Mostra log dell&apos;app</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connessione in corso</translation>
    </message>
    <message>
        <source>Reaching server</source>
        <translation>Contatto con il server in corso</translation>
    </message>
    <message>
        <source>%L1 / %L2  ·  %3%</source>
        <translation>%L1 / %L2  ·  %3%</translation>
    </message>
    <message>
        <source>Parsing %1  ·  %2s</source>
        <translation>Analisi di %1  ·  %2s</translation>
    </message>
    <message>
        <source>Playlist updated in the background</source>
        <translation>Playlist aggiornata in background</translation>
    </message>
    <message>
        <source>Your playlist is already up to date</source>
        <translation>La playlist è già aggiornata</translation>
    </message>
    <message>
        <source>Could not build a URL for &quot;%1&quot;.</source>
        <translation>Impossibile creare un URL per &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Playing &quot;%1&quot; in Multi Screen (%2/%3).</source>
        <translation>Riproduzione di &quot;%1&quot; in Multischermo (%2/%3).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already playing in Multi Screen.</source>
        <translation>&quot;%1&quot; è già in riproduzione in Multischermo.</translation>
    </message>
    <message numerus="yes">
        <source>Multi Screen is full (%n streams). Close one there first.</source>
        <translation>
            <numerusform>Multischermo è pieno (%n flusso). Chiuderne prima uno nella finestra Multischermo.</numerusform>
            <numerusform>Multischermo è pieno (%n flussi). Chiuderne prima uno nella finestra Multischermo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>TV in diretta</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Too many changes to list individually (%L1 total).</source>
        <translation>Troppe modifiche da elencare singolarmente (%L1 in totale).</translation>
    </message>
    <message>
        <source>Playlist updated</source>
        <translation>Playlist aggiornata</translation>
    </message>
    <message>
        <source>View details</source>
        <translation>Visualizza dettagli</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message numerus="yes">
        <source>%Ln channels</source>
        <translation>
            <numerusform>%Ln canale</numerusform>
            <numerusform>%Ln canali</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln movies</source>
        <translation>
            <numerusform>%Ln film</numerusform>
            <numerusform>%Ln film</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln series</source>
        <translation>
            <numerusform>%Ln serie</numerusform>
            <numerusform>%Ln serie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln categories</source>
        <translation>
            <numerusform>%Ln categoria</numerusform>
            <numerusform>%Ln categorie</numerusform>
        </translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 canale</translation>
    </message>
    <message>
        <source>1 movie</source>
        <translation>1 film</translation>
    </message>
    <message>
        <source>1 series</source>
        <translation>1 serie</translation>
    </message>
    <message>
        <source>Since the last update, %1 added and %2 removed.</source>
        <translation>Dall&apos;ultimo aggiornamento: %1 in più, %2 in meno.</translation>
    </message>
    <message>
        <source>Since the last update, %1 added.</source>
        <translation>Dall&apos;ultimo aggiornamento: %1 in più.</translation>
    </message>
    <message>
        <source>Since the last update, %1 removed.</source>
        <translation>Dall&apos;ultimo aggiornamento: %1 in meno.</translation>
    </message>
    <message>
        <source>Updating your “%1” playlist…</source>
        <translation>Aggiornamento della playlist “%1”…</translation>
    </message>
    <message>
        <source>%1s</source>
        <comment>the time the sync took, in seconds</comment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Playlist not yet confirmed</source>
        <translation>Playlist non ancora confermata</translation>
    </message>
    <message>
        <source>Stored channels kept</source>
        <translation>Canali salvati mantenuti</translation>
    </message>
    <message>
        <source>The provider refused the second download that confirms the playlist arrived whole, so it opens as it came. A later update confirms or replaces it.</source>
        <translation>Il fornitore ha rifiutato il secondo download che conferma che la playlist è arrivata completa, quindi si apre così come è arrivata. Un aggiornamento successivo la confermerà o la sostituirà.</translation>
    </message>
    <message>
        <source>The provider refused the second download that confirms the playlist arrived whole, so your stored channels were kept. Open the playlist again later to update it.</source>
        <translation>Il fornitore ha rifiutato il secondo download che conferma che la playlist è arrivata completa, quindi i canali salvati sono stati mantenuti. Riaprire la playlist più tardi per aggiornarla.</translation>
    </message>
    <message>
        <source>Two downloads of the playlist differed, so it may have been cut off, and your stored channels were kept. Open the playlist again later to update it.</source>
        <translation>Due download della playlist erano diversi, quindi potrebbe essersi interrotta, e i canali salvati sono stati mantenuti. Riaprire la playlist più tardi per aggiornarla.</translation>
    </message>
    <message>
        <source>The second download, which confirms that the playlist arrived whole, was cut off before the end, so your stored channels were kept. Open the playlist again later to update it.</source>
        <translation>Il secondo download, che conferma che la playlist è arrivata completa, si è interrotto prima della fine, quindi i canali salvati sono stati mantenuti. Riaprire la playlist più tardi per aggiornarla.</translation>
    </message>
    <message>
        <source>Playlist not fully updated</source>
        <translation>Playlist non aggiornata del tutto</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your change to this playlist</source>
        <translation>Impossibile salvare la modifica a questa playlist</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your change to this playlist. Try again in a moment.</source>
        <translation>Impossibile salvare la modifica a questa playlist. Riprova tra un momento.</translation>
    </message>
    <message>
        <source>Reload cache</source>
        <translation>Ricarica cache</translation>
    </message>
    <message>
        <source>The playlist changed between the two downloads that confirm it arrived whole, so it opens as it came. A later update confirms or replaces it.</source>
        <translation>La playlist è cambiata tra i due download che confermano che è arrivata completa, quindi si apre così come è arrivata. Un aggiornamento successivo la confermerà o la sostituirà.</translation>
    </message>
    <message>
        <source>Playlist cache damaged</source>
        <translation>Cache della playlist danneggiata</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistFormDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Aggiornata correttamente</translation>
    </message>
    <message>
        <source>Added successfully</source>
        <translation>Aggiunta correttamente</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>Modifica playlist</translation>
    </message>
    <message>
        <source>Add Playlist</source>
        <translation>Aggiungi playlist</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Il nome non può essere vuoto.</translation>
    </message>
    <message>
        <source>Playlist URL cannot be empty.</source>
        <translation>L&apos;URL della playlist non può essere vuoto.</translation>
    </message>
    <message>
        <source>Could not update playlist</source>
        <translation>Impossibile aggiornare la playlist</translation>
    </message>
    <message>
        <source>Could not add playlist</source>
        <translation>Impossibile aggiungere la playlist</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Aggiornamento in corso…</translation>
    </message>
    <message>
        <source>Adding…</source>
        <translation>Aggiunta in corso…</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>  Advanced options</source>
        <translation>  Opzioni avanzate</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>My playlist</source>
        <translation>La mia playlist</translation>
    </message>
    <message>
        <source>Playlist URL</source>
        <translation>URL della playlist</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genera</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facoltativo</translation>
    </message>
    <message>
        <source>Provider API support</source>
        <translation>Supporto API del provider</translation>
    </message>
    <message>
        <source>Enable if your provider supports a playlist API. Disable for plain M3U URLs.</source>
        <translation>Attivare se il provider supporta un&apos;API per le playlist. Disattivare per i semplici URL M3U.</translation>
    </message>
    <message>
        <source>Lock password</source>
        <translation>Password di blocco</translation>
    </message>
    <message>
        <source>UI-level extra password, asked when opening this playlist on a native player. Leave empty for no lock.</source>
        <translation>Password aggiuntiva a livello di interfaccia, richiesta all&apos;apertura di questa playlist in un player nativo. Lasciare vuoto per nessun blocco.</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistMenu</name>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Reload cache</source>
        <translation>Ricarica cache</translation>
    </message>
    <message>
        <source>Delete cache</source>
        <translation>Elimina cache</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>Elimina impostazioni</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistNavMenu</name>
    <message>
        <source>Exit playlist</source>
        <translation>Esci dalla playlist</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistSettingsPanel</name>
    <message>
        <source>Refresh interval</source>
        <translation>Intervallo di aggiornamento</translation>
    </message>
    <message>
        <source>How long the local catalog is considered fresh.</source>
        <translation>Per quanto tempo il catalogo locale è considerato aggiornato.</translation>
    </message>
    <message>
        <source>Live channels, movies, and series stay cached on this device for the chosen window. After it elapses, the next playlist open re-fetches from the server.</source>
        <translation>Canali in diretta, film e serie restano nella cache di questo dispositivo per il periodo scelto. Allo scadere, la successiva apertura della playlist li scarica di nuovo dal server.</translation>
    </message>
    <message>
        <source>Refresh on every open</source>
        <translation>Aggiorna a ogni apertura</translation>
    </message>
    <message>
        <source>Always re-fetch when entering this playlist.</source>
        <translation>Scarica sempre di nuovo all&apos;apertura di questa playlist.</translation>
    </message>
    <message>
        <source>Bypasses the cache window. Use it for small playlists where freshness matters more than load time.</source>
        <translation>Ignora il periodo di validità della cache. Da usare per playlist piccole, dove l&apos;aggiornamento dei dati conta più del tempo di caricamento.</translation>
    </message>
    <message>
        <source>Update in the background</source>
        <translation>Aggiorna in background</translation>
    </message>
    <message>
        <source>Open instantly from cache, then refresh quietly.</source>
        <translation>Apre subito dalla cache, poi aggiorna in silenzio.</translation>
    </message>
    <message>
        <source>When a cache already exists, the playlist opens right away and the catalog updates in the background. A small spinner in the header shows while it runs. Unavailable when &quot;Refresh on every open&quot; is on.</source>
        <translation>Se esiste già una cache, la playlist si apre subito e il catalogo si aggiorna in background. Durante l&apos;operazione nell&apos;intestazione compare un piccolo indicatore di caricamento. Non disponibile quando &quot;Aggiorna a ogni apertura&quot; è attivo.</translation>
    </message>
    <message>
        <source>Continue watching</source>
        <translation>Continua a guardare</translation>
    </message>
    <message>
        <source>Remember where you left off in movies and episodes and offer to resume.</source>
        <translation>Ricorda il punto in cui è stata interrotta la visione di film ed episodi e propone di riprenderla.</translation>
    </message>
    <message>
        <source>When on, this playlist tracks your position in movies and episodes, shows progress bars, and offers to continue. Turning it off clears the saved positions for this playlist.</source>
        <translation>Se attivo, questa playlist tiene traccia della posizione in film ed episodi, mostra le barre di avanzamento e propone di continuare. Disattivandolo, le posizioni salvate per questa playlist vengono cancellate.</translation>
    </message>
    <message>
        <source>Resume positions</source>
        <translation>Posizioni di ripresa</translation>
    </message>
    <message>
        <source>Forget where you left off on every movie and episode in this playlist. Progress bars and the resume prompt reset.</source>
        <translation>Dimentica il punto di interruzione di tutti i film e gli episodi di questa playlist. Le barre di avanzamento e la richiesta di ripresa vengono azzerate.</translation>
    </message>
    <message>
        <source>Clears stored watch progress for this playlist only. Movies and episodes forget where you stopped; the continue prompt and progress bars reset. Does not affect catalog cache or favorites.</source>
        <translation>Cancella l&apos;avanzamento di visione salvato solo per questa playlist. Film ed episodi dimenticano il punto di interruzione; la richiesta di ripresa e le barre di avanzamento vengono azzerate. Non influisce sulla cache del catalogo né sui preferiti.</translation>
    </message>
    <message>
        <source>Playlist data</source>
        <translation>Dati della playlist</translation>
    </message>
    <message>
        <source>Watch history</source>
        <translation>Cronologia di visione</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Mostra informazioni</translation>
    </message>
    <message>
        <source>Clear watch history</source>
        <translation>Cancella cronologia di visione</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Ripristina i valori predefiniti di questi campi, quindi fare clic su Salva per applicarli</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Modifiche in sospeso · fare clic su Salva per applicarle</translation>
    </message>
    <message>
        <source>Forget your resume positions for every movie and episode in this playlist? This cannot be undone.</source>
        <translation>Dimenticare le posizioni di ripresa di tutti i film e gli episodi di questa playlist? L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Could not clear the watch history. Please try again.</source>
        <translation>Impossibile cancellare la cronologia di visione. Riprovare.</translation>
    </message>
    <message>
        <source>Watch history cleared.</source>
        <translation>Cronologia di visione cancellata.</translation>
    </message>
    <message>
        <source>Turn off continue watching</source>
        <translation>Disattiva &quot;Continua a guardare&quot;</translation>
    </message>
    <message>
        <source>Stop remembering where you left off and clear the saved positions for every movie and episode in this playlist? This cannot be undone.</source>
        <translation>Smettere di ricordare il punto di interruzione e cancellare le posizioni salvate di tutti i film e gli episodi di questa playlist? L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Continue watching turned off, but the saved positions could not be cleared.</source>
        <translation>&quot;Continua a guardare&quot; è stato disattivato, ma non è stato possibile cancellare le posizioni salvate.</translation>
    </message>
    <message>
        <source>Continue watching turned off.</source>
        <translation>&quot;Continua a guardare&quot; è stato disattivato.</translation>
    </message>
    <message>
        <source>Could not save: the settings file cannot be written.</source>
        <translation>Impossibile salvare: il file delle impostazioni non è scrivibile.</translation>
    </message>
</context>
<context>
    <name>xui::ReportIssueDialog</name>
    <message>
        <source>Report an Issue</source>
        <translation>Segnala un problema</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Brief summary of the issue</source>
        <translation>Breve riepilogo del problema</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Describe what happened and the steps to reproduce it.</source>
        <translation>Descrivere cosa è successo e i passaggi per riprodurre il problema.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Attach app screenshot</source>
        <translation>Allega screenshot dell&apos;app</translation>
    </message>
    <message>
        <source>Click to preview</source>
        <translation>Fare clic per l&apos;anteprima</translation>
    </message>
    <message>
        <source>Remove screenshot</source>
        <translation>Rimuovi screenshot</translation>
    </message>
    <message>
        <source>This form is for app issues only. Reports are sent to %1, not to your playlist provider. Your app.log file is attached to this report to help us investigate.</source>
        <translation>Questo modulo è solo per i problemi dell&apos;app. Le segnalazioni vengono inviate a %1, non al provider della playlist. Il file app.log viene allegato alla segnalazione per aiutarci nell&apos;analisi.</translation>
    </message>
    <message numerus="yes">
        <source>Minimum %n characters</source>
        <translation>
            <numerusform>Minimo %n carattere</numerusform>
            <numerusform>Minimo %n caratteri</numerusform>
        </translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Invio in corso…</translation>
    </message>
    <message>
        <source>Thanks. Your report has been sent.</source>
        <translation>Grazie. La segnalazione è stata inviata.</translation>
    </message>
    <message>
        <source>Could not send report</source>
        <translation>Impossibile inviare la segnalazione</translation>
    </message>
</context>
<context>
    <name>xui::ReviewDialog</name>
    <message>
        <source>Your rating</source>
        <translation>Valutazione</translation>
    </message>
    <message>
        <source>Your rating (%1/%2)</source>
        <translation>Valutazione (%1/%2)</translation>
    </message>
    <message>
        <source>Submitting…</source>
        <translation>Invio in corso…</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Enjoying Ombrix Player?</source>
        <translation>Come va con Ombrix Player?</translation>
    </message>
    <message>
        <source>Rate your experience</source>
        <translation>Valutazione dell&apos;esperienza</translation>
    </message>
    <message>
        <source>Your feedback helps us make the app better.</source>
        <translation>Il feedback ci aiuta a migliorare l&apos;app.</translation>
    </message>
    <message>
        <source>Tell us more (optional)</source>
        <translation>Altri commenti (facoltativo)</translation>
    </message>
    <message>
        <source>What do you love, or what could be better?</source>
        <translation>Cosa piace, o cosa si potrebbe migliorare?</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Grazie per il feedback.</translation>
    </message>
    <message>
        <source>Couldn&apos;t send feedback</source>
        <translation>Impossibile inviare il feedback</translation>
    </message>
</context>
<context>
    <name>xui::SceneCountMenu</name>
    <message>
        <source>Scene preview</source>
        <translation>Anteprima scene</translation>
    </message>
    <message numerus="yes">
        <source>%n scenes</source>
        <translation>
            <numerusform>%n scena</numerusform>
            <numerusform>%n scene</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::ScenePreviewDialog</name>
    <message>
        <source>Scene preview</source>
        <translation>Anteprima scene</translation>
    </message>
    <message>
        <source>Play from %1</source>
        <translation>Riproduci da %1</translation>
    </message>
    <message>
        <source>Capturing %1 / %2</source>
        <translation>Acquisizione %1 / %2</translation>
    </message>
    <message>
        <source>Could not load a preview for this title.</source>
        <translation>Impossibile caricare un&apos;anteprima per questo titolo.</translation>
    </message>
</context>
<context>
    <name>xui::ScreenshotButton</name>
    <message>
        <source>Capture window</source>
        <translation>Cattura finestra</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Salvato: %1</translation>
    </message>
</context>
<context>
    <name>xui::SearchView</name>
    <message>
        <source>No matches</source>
        <translation>Nessun risultato</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot; from your favorites.</source>
        <translation>Impossibile rimuovere &quot;%1&quot; dai preferiti.</translation>
    </message>
    <message>
        <source>Could not add &quot;%1&quot; to your favorites.</source>
        <translation>Impossibile aggiungere &quot;%1&quot; ai preferiti.</translation>
    </message>
    <message>
        <source>Find a channel</source>
        <translation>Trova un canale</translation>
    </message>
    <message>
        <source>Find a movie</source>
        <translation>Trova un film</translation>
    </message>
    <message>
        <source>Find a series</source>
        <translation>Trova una serie</translation>
    </message>
    <message>
        <source>Search across Live, Movies, Series</source>
        <translation>Cerca tra Diretta, Film e Serie</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>DIRETTA</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILM</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SERIE</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>First %1 of many</source>
        <translation>Primi %1 di molti</translation>
    </message>
    <message>
        <source>%1 more not shown. Keep typing to narrow the search.</source>
        <translation>Altri %1 non mostrati. Continuare a digitare per restringere la ricerca.</translation>
    </message>
    <message>
        <source>1 result</source>
        <translation>1 risultato</translation>
    </message>
    <message numerus="yes">
        <source>%n results</source>
        <translation>
            <numerusform>%n risultato</numerusform>
            <numerusform>%n risultati</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>Parental control</source>
        <translation>Controllo parentale</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Mostra informazioni</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Riavvio necessario</translation>
    </message>
    <message>
        <source>VLC engine settings changed. The app needs to restart for them to take effect. Restart now?</source>
        <translation>Le impostazioni del motore VLC sono cambiate. L&apos;app deve essere riavviata perché abbiano effetto. Riavviare ora?</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Riavvia ora</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Please close and reopen the app manually.</source>
        <translation>Chiudere e riaprire l&apos;app manualmente.</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Applicazione</translation>
    </message>
    <message>
        <source>Image Cache</source>
        <translation>Cache delle immagini</translation>
    </message>
    <message>
        <source>Playback engine</source>
        <translation>Motore di riproduzione</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Colore di accento</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Global parameters</source>
        <translation>Parametri globali</translation>
    </message>
    <message>
        <source>libvlc options passed when the engine starts, one --key=value per row (leave the value empty for a flag). Applies to every playlist after an app restart.</source>
        <translation>Opzioni libvlc passate all&apos;avvio del motore, una --chiave=valore per riga (lasciare vuoto il valore per un flag). Si applicano a tutte le playlist dopo il riavvio dell&apos;app.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Reset the list to the stock engine parameters, then Save to apply</source>
        <translation>Riporta l&apos;elenco ai parametri di fabbrica del motore, quindi fare clic su Salva per applicarlo</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Password attuale</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nuova password</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Conferma nuova password</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Solo errori</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Errori e avvisi</translation>
    </message>
    <message>
        <source>Verbose</source>
        <translation>Dettagliato</translation>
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
        <translation>Limitato</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Completo</translation>
    </message>
    <message>
        <source>Single instance</source>
        <translation>Istanza singola</translation>
    </message>
    <message>
        <source>Only allow one Ombrix Player window at a time.</source>
        <translation>Consente una sola finestra di Ombrix Player alla volta.</translation>
    </message>
    <message>
        <source>When enabled, launching the app again brings the existing window to the front instead of opening a second copy.</source>
        <translation>Se attivo, un nuovo avvio dell&apos;app porta in primo piano la finestra esistente invece di aprirne una seconda copia.</translation>
    </message>
    <message>
        <source>Close to tray</source>
        <translation>Chiudi nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Hide to the notification area instead of quitting.</source>
        <translation>Nasconde nell&apos;area di notifica invece di uscire.</translation>
    </message>
    <message>
        <source>When enabled, pressing the X button minimises Ombrix Player to the system tray. Use the tray icon menu to quit fully.</source>
        <translation>Se attivo, il pulsante X riduce Ombrix Player nell&apos;area di notifica. Per uscire completamente usare il menu dell&apos;icona nell&apos;area di notifica.</translation>
    </message>
    <message>
        <source>Confirm before quit</source>
        <translation>Conferma prima di uscire</translation>
    </message>
    <message>
        <source>Ask before closing the app from the dashboard or playlist.</source>
        <translation>Chiede conferma prima di chiudere l&apos;app dalla dashboard o dalla playlist.</translation>
    </message>
    <message>
        <source>Disabled automatically when &apos;Close to tray&apos; is on, since the X button won&apos;t actually quit and confirmation is unnecessary.</source>
        <translation>Disattivato automaticamente quando &quot;Chiudi nell&apos;area di notifica&quot; è attivo, perché il pulsante X non chiude davvero l&apos;app e la conferma non è necessaria.</translation>
    </message>
    <message>
        <source>Screenshot button</source>
        <translation>Pulsante screenshot</translation>
    </message>
    <message>
        <source>Show a small capture button in the bottom-right corner.</source>
        <translation>Mostra un piccolo pulsante di cattura nell&apos;angolo in basso a destra.</translation>
    </message>
    <message>
        <source>Clicking it hides the button, saves a PNG of the window to Pictures/OmbrixPlayer, then restores the button.</source>
        <translation>Facendo clic, il pulsante viene nascosto, un PNG della finestra viene salvato in Immagini/OmbrixPlayer e poi il pulsante ricompare.</translation>
    </message>
    <message>
        <source>Customization</source>
        <translation>Personalizzazione</translation>
    </message>
    <message>
        <source>System theme, recommended window size, and Coral accent color.</source>
        <translation>Tema di sistema, dimensioni consigliate della finestra e colore di accento Corallo.</translation>
    </message>
    <message>
        <source>Sets theme to System, accent to Coral, and clears saved window size. Changes apply when you press Apply.</source>
        <translation>Imposta il tema su Sistema, l&apos;accento su Corallo e cancella le dimensioni salvate della finestra. Le modifiche si applicano premendo Applica.</translation>
    </message>
    <message>
        <source>Image cache size</source>
        <translation>Dimensione cache immagini</translation>
    </message>
    <message>
        <source>RAM for images.</source>
        <translation>RAM per le immagini.</translation>
    </message>
    <message>
        <source>How much RAM to keep images in memory for instant display. Higher = fewer disk reads when revisiting categories.</source>
        <translation>Quanta RAM usare per tenere le immagini in memoria e mostrarle all&apos;istante. Valori più alti = meno letture dal disco quando si torna alle categorie.</translation>
    </message>
    <message>
        <source>Disk cache limit</source>
        <translation>Limite cache su disco</translation>
    </message>
    <message>
        <source>Max disk space for images.</source>
        <translation>Spazio massimo su disco per le immagini.</translation>
    </message>
    <message>
        <source>Maximum disk space for downloaded images. Oldest files are removed when the limit is reached.</source>
        <translation>Spazio massimo su disco per le immagini scaricate. Al raggiungimento del limite vengono rimossi i file più vecchi.</translation>
    </message>
    <message>
        <source>Video engine</source>
        <translation>Motore video</translation>
    </message>
    <message>
        <source>Which libVLC generation decodes and renders video.</source>
        <translation>Quale generazione di libVLC decodifica e visualizza il video.</translation>
    </message>
    <message>
        <source>Choose the engine that decodes and renders video. The default suits most setups. Takes effect after the app restarts.</source>
        <translation>Scegliere il motore che decodifica e visualizza il video. Il valore predefinito è adatto alla maggior parte delle configurazioni. Ha effetto dopo il riavvio dell&apos;app.</translation>
    </message>
    <message>
        <source>Chromecast</source>
        <translation>Chromecast</translation>
    </message>
    <message>
        <source>Discover and stream to Chromecast devices on your network. Subtitles are not supported while casting; audio tracks are.</source>
        <translation>Rileva i dispositivi Chromecast nella rete e vi trasmette i contenuti. Durante la trasmissione i sottotitoli non sono supportati, le tracce audio sì.</translation>
    </message>
    <message>
        <source>Casting works only with the VLC 3.0 engine. It is not possible on VLC 2.x, and it is turned off on VLC 4.0 because that build is not yet stable. This is a VLC limitation, not the app; VLC 4.0 support will return with its stable release. Disabled by default and takes effect after the app restarts.</source>
        <translation>La trasmissione funziona solo con il motore VLC 3.0. Non è possibile con VLC 2.x ed è disattivata con VLC 4.0 perché quella versione non è ancora stabile. Si tratta di una limitazione di VLC, non dell&apos;app; il supporto per VLC 4.0 tornerà con la sua versione stabile. Disattivata per impostazione predefinita; ha effetto dopo il riavvio dell&apos;app.</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>Livello di log</translation>
    </message>
    <message>
        <source>How much detail the player writes to the diagnostics log.</source>
        <translation>Quanti dettagli il player scrive nel log di diagnostica.</translation>
    </message>
    <message>
        <source>Errors and warnings is the default. Verbose captures the full VLC trace for troubleshooting; Off disables player logging. Takes effect on the next channel.</source>
        <translation>Errori e avvisi è il valore predefinito. Dettagliato registra la traccia completa di VLC per la risoluzione dei problemi; Disattivato disabilita il log del player. Ha effetto dal canale successivo.</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>Renderer</translation>
    </message>
    <message>
        <source>GPU API used to present decoded video frames.</source>
        <translation>API GPU usata per presentare i fotogrammi video decodificati.</translation>
    </message>
    <message>
        <source>NV12 (8-bit, 4:2:0)</source>
        <translation>NV12 (8 bit, 4:2:0)</translation>
    </message>
    <message>
        <source>Color format</source>
        <translation>Formato colore</translation>
    </message>
    <message>
        <source>Pixel format the decoder delivers frames in.</source>
        <translation>Formato dei pixel in cui il decoder fornisce i fotogrammi.</translation>
    </message>
    <message>
        <source>Fixed at NV12 (8-bit 4:2:0). Higher bit depths need a 10-bit display and pipeline.</source>
        <translation>Fisso su NV12 (8 bit 4:2:0). Profondità di bit maggiori richiedono uno schermo e una pipeline a 10 bit.</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>Spazio colore</translation>
    </message>
    <message>
        <source>YUV to RGB conversion matrix used by the renderer.</source>
        <translation>Matrice di conversione da YUV a RGB usata dal renderer.</translation>
    </message>
    <message>
        <source>Rec. 709 fits most HD content. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU decide. Takes effect on the next channel.</source>
        <translation>Rec. 709 è adatto alla maggior parte dei contenuti HD. Solo i motori 2.2 e 3.0 lo applicano; con 4.0 decide la GPU. Ha effetto dal canale successivo.</translation>
    </message>
    <message>
        <source>Color range</source>
        <translation>Intervallo colore</translation>
    </message>
    <message>
        <source>How luma and chroma levels map to display values.</source>
        <translation>Come i livelli di luminanza e crominanza vengono mappati sui valori dello schermo.</translation>
    </message>
    <message>
        <source>Limited (16-235) matches broadcast video. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU decide. Takes effect on the next channel.</source>
        <translation>Limitato (16-235) corrisponde al video broadcast. Solo i motori 2.2 e 3.0 lo applicano; con 4.0 decide la GPU. Ha effetto dal canale successivo.</translation>
    </message>
    <message>
        <source>Set password</source>
        <translation>Imposta password</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Password parentale</translation>
    </message>
    <message>
        <source>Lock categories behind a password. It is kept only on this device and applies to every playlist.</source>
        <translation>Blocca le categorie con una password. Viene conservata solo su questo dispositivo e vale per tutte le playlist.</translation>
    </message>
    <message>
        <source>Email my password</source>
        <translation>Invia la password per email</translation>
    </message>
    <message>
        <source>Send the password to your account email if you forget it.</source>
        <translation>Invia la password all&apos;email dell&apos;account in caso di dimenticanza.</translation>
    </message>
    <message>
        <source>Remove protection</source>
        <translation>Rimuovi protezione</translation>
    </message>
    <message>
        <source>Clear the password and unlock every category.</source>
        <translation>Cancella la password e sblocca tutte le categorie.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>Incorrect current password</source>
        <translation>Password attuale errata</translation>
    </message>
    <message>
        <source>Enter a password</source>
        <translation>Inserire una password</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Le password non corrispondono</translation>
    </message>
    <message>
        <source>Parental password updated</source>
        <translation>Password parentale aggiornata</translation>
    </message>
    <message>
        <source>Parental password set</source>
        <translation>Password parentale impostata</translation>
    </message>
    <message>
        <source>You need to be signed in to do that.</source>
        <translation>Per eseguire questa operazione è necessario aver effettuato l&apos;accesso.</translation>
    </message>
    <message>
        <source>Sending your parental password to your email...</source>
        <translation>Invio della password parentale all&apos;email in corso...</translation>
    </message>
    <message>
        <source>Sent. Check your email for your parental password.</source>
        <translation>Inviata. Controllare l&apos;email per la password parentale.</translation>
    </message>
    <message>
        <source>Remove parental protection</source>
        <translation>Rimuovi protezione parentale</translation>
    </message>
    <message>
        <source>Enter your parental password to remove it and unlock every category.</source>
        <translation>Inserire la password parentale per rimuoverla e sbloccare tutte le categorie.</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Password errata</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>La password non è corretta.</translation>
    </message>
    <message>
        <source>Parental protection removed</source>
        <translation>Protezione parentale rimossa</translation>
    </message>
    <message>
        <source>Could not save the settings: the settings file cannot be written.</source>
        <translation>Impossibile salvare le impostazioni: il file delle impostazioni non è scrivibile.</translation>
    </message>
    <message>
        <source>Could not save the parental password: the settings file cannot be written.</source>
        <translation>Impossibile salvare la password del controllo parentale: il file delle impostazioni non è scrivibile.</translation>
    </message>
    <message>
        <source>Could not remove the parental password: the settings file cannot be written.</source>
        <translation>Impossibile rimuovere la password del controllo parentale: il file delle impostazioni non è scrivibile.</translation>
    </message>
</context>
<context>
    <name>xui::Sidebar</name>
    <message>
        <source>Close menu</source>
        <translation>Chiudi menu</translation>
    </message>
    <message>
        <source>Theme settings</source>
        <translation>Impostazioni del tema</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Multi Screen</source>
        <translation>Multischermo</translation>
    </message>
    <message>
        <source>Speed Test</source>
        <translation>Test di velocità</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>App Logs</source>
        <translation>Log dell&apos;app</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Esci dall&apos;account</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>Segnala un problema</translation>
    </message>
    <message>
        <source>Rate the App</source>
        <translation>Valuta l&apos;app</translation>
    </message>
    <message>
        <source>App version: v%1 - </source>
        <translation>Versione dell&apos;app: v%1 - </translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>xui::SleepTimerMenu</name>
    <message>
        <source>Sleep timer</source>
        <translation>Timer di spegnimento</translation>
    </message>
    <message>
        <source>Stops in %1</source>
        <translation>Si ferma tra %1</translation>
    </message>
    <message>
        <source>Playback stops when the timer ends.</source>
        <translation>La riproduzione si interrompe allo scadere del timer.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Playback will stop in %1.</source>
        <translation>La riproduzione si interromperà tra %1.</translation>
    </message>
    <message>
        <source>Sleep timer turned off.</source>
        <translation>Timer di spegnimento disattivato.</translation>
    </message>
</context>
<context>
    <name>xui::SpeedTestDialog</name>
    <message>
        <source>Speed test</source>
        <translation>Test di velocità</translation>
    </message>
    <message>
        <source>Ready when you are</source>
        <translation>Pronto per iniziare</translation>
    </message>
    <message>
        <source>Server: EU-Central · Frankfurt</source>
        <translation>Server: EU-Central · Francoforte</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>DOWNLOAD</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>UPLOAD</translation>
    </message>
    <message>
        <source>PING</source>
        <translation>PING</translation>
    </message>
    <message>
        <source>JITTER</source>
        <translation>JITTER</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Avvia test</translation>
    </message>
    <message>
        <source>Stop test</source>
        <translation>Interrompi test</translation>
    </message>
    <message>
        <source>Measuring latency…</source>
        <translation>Misurazione della latenza…</translation>
    </message>
    <message>
        <source>Testing download…</source>
        <translation>Test del download…</translation>
    </message>
    <message>
        <source>Testing upload…</source>
        <translation>Test dell&apos;upload…</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Mbps</source>
        <translation>Mbps</translation>
    </message>
    <message>
        <source>Test again</source>
        <translation>Ripeti test</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>Test non riuscito</translation>
    </message>
</context>
<context>
    <name>xui::StreamProbeDialog</name>
    <message>
        <source>Stream info</source>
        <translation>Informazioni sul flusso</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Reading stream information for &quot;%1&quot;…</source>
        <translation>Lettura delle informazioni sul flusso di &quot;%1&quot;…</translation>
    </message>
    <message>
        <source>Could not read stream information for this channel.</source>
        <translation>Impossibile leggere le informazioni sul flusso di questo canale.</translation>
    </message>
    <message>
        <source>Stream info copied to clipboard.</source>
        <translation>Informazioni sul flusso copiate negli appunti.</translation>
    </message>
    <message>
        <source>Could not read stream information for this movie.</source>
        <translation>Impossibile leggere le informazioni sul flusso di questo film.</translation>
    </message>
    <message>
        <source>Could not read stream information for this episode.</source>
        <translation>Impossibile leggere le informazioni sul flusso di questo episodio.</translation>
    </message>
</context>
<context>
    <name>xui::SubtitlePreview</name>
    <message>
        <source>This is a subtitle preview</source>
        <translation>Questa è un&apos;anteprima dei sottotitoli</translation>
    </message>
</context>
<context>
    <name>xui::SyncChangesDialog</name>
    <message>
        <source>Live TV</source>
        <translation>TV in diretta</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Aggiunti</translation>
    </message>
    <message>
        <source>Nothing added</source>
        <translation>Nessuna aggiunta</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Rimossi</translation>
    </message>
    <message>
        <source>Nothing removed</source>
        <translation>Nessuna rimozione</translation>
    </message>
    <message>
        <source>Sync changes</source>
        <translation>Modifiche della sincronizzazione</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>xui::TextInputMenu</name>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>xui::ThemeToggleButton</name>
    <message>
        <source>%1 mode</source>
        <comment>tooltip of the theme button: the theme a click switches to</comment>
        <translation>Modalità %1</translation>
    </message>
</context>
<context>
    <name>xui::TotpDialog</name>
    <message>
        <source>Enter the 6-digit code.</source>
        <translation>Inserire il codice a 6 cifre.</translation>
    </message>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>Autenticazione a due fattori</translation>
    </message>
    <message>
        <source>Two-factor authentication</source>
        <translation>Autenticazione a due fattori</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>Codice a 6 cifre</translation>
    </message>
    <message>
        <source>123456</source>
        <translation>123456</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>Verifica in corso…</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verifica</translation>
    </message>
</context>
<context>
    <name>xui::TrailerWindow</name>
    <message>
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message>
        <source>This trailer link cannot be opened.</source>
        <translation>Impossibile aprire il link di questo trailer.</translation>
    </message>
    <message>
        <source>The trailer could not be opened in a web browser.</source>
        <translation>Impossibile aprire il trailer in un browser web.</translation>
    </message>
</context>
<context>
    <name>xui::UpdateDialog</name>
    <message>
        <source>Update Required</source>
        <translation>Aggiornamento necessario</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Download dell&apos;aggiornamento...</translation>
    </message>
    <message>
        <source>The update could not be installed</source>
        <translation>Impossibile installare l&apos;aggiornamento</translation>
    </message>
    <message>
        <source>Open download page</source>
        <translation>Apri pagina di download</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Aggiorna ora</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Verifying download...</source>
        <translation>Verifica del download...</translation>
    </message>
    <message>
        <source>Starting installer...</source>
        <translation>Avvio del programma di installazione...</translation>
    </message>
    <message>
        <source>The installer was downloaded but could not be started. You can download the update manually from our website.</source>
        <translation>Il programma di installazione è stato scaricato ma non è stato possibile avviarlo. È possibile scaricare l&apos;aggiornamento manualmente dal nostro sito web.</translation>
    </message>
</context>
<context>
    <name>xui::WelcomeDialog</name>
    <message>
        <source>Welcome to Ombrix Player</source>
        <translation>Benvenuto in Ombrix Player</translation>
    </message>
    <message>
        <source>Choose your language and appearance. You can change these anytime in Settings.</source>
        <translation>Scegliere la lingua e l&apos;aspetto. È possibile modificarli in qualsiasi momento nelle Impostazioni.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Colore di accento</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
</context>
<context>
    <name>xui::account</name>
    <message>
        <source>Show info</source>
        <translation>Mostra informazioni</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 ore</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 ore</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 ore</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 giorni</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 giorni</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 giorni</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Ogni ora</translation>
    </message>
    <message>
        <source>Every 3 hours</source>
        <translation>Ogni 3 ore</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>Ogni 6 ore</translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation>Ogni 12 ore</translation>
    </message>
    <message>
        <source>Every 24 hours (daily)</source>
        <translation>Ogni 24 ore (giornaliero)</translation>
    </message>
    <message>
        <source>Every 2 days</source>
        <translation>Ogni 2 giorni</translation>
    </message>
    <message>
        <source>Every 3 days</source>
        <translation>Ogni 3 giorni</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Ogni settimana</translation>
    </message>
    <message>
        <source>Auto (system timezone)</source>
        <translation>Auto (fuso orario di sistema)</translation>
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
        <translation>Modifiche in sospeso · fare clic su Salva per applicarle</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Ripristina i valori predefiniti di questi campi, quindi fare clic su Salva per applicarli</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>xui::detail</name>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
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
        <translation>%1 kbps</translation>
    </message>
    <message>
        <source>E%1</source>
        <translation>E%1</translation>
    </message>
    <message>
        <source>Episode %1</source>
        <translation>Episodio %1</translation>
    </message>
    <message>
        <source>Season %1</source>
        <translation>Stagione %1</translation>
    </message>
</context>
<context>
    <name>xui::list_column</name>
    <message>
        <source>Clear all</source>
        <translation>Cancella tutto</translation>
    </message>
</context>
</TS>
