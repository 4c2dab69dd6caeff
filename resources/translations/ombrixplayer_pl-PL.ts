<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>ApiClient</name>
    <message>
        <source>The service is briefly down for maintenance. Please try again shortly.</source>
        <translation>Usługa jest chwilowo niedostępna z powodu prac konserwacyjnych. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server. Check your connection and try again.</source>
        <translation>Nie można połączyć się z serwerem. Sprawdź połączenie i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The server ran into a problem. Please try again in a moment.</source>
        <translation>Na serwerze wystąpił problem. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>Your session has expired. Please sign in again.</source>
        <translation>Sesja wygasła. Zaloguj się ponownie.</translation>
    </message>
    <message>
        <source>Invalid email or password.</source>
        <translation>Nieprawidłowy adres e-mail lub hasło.</translation>
    </message>
    <message>
        <source>That two-factor code isn&apos;t right.</source>
        <translation>Ten kod uwierzytelniania dwuskładnikowego jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>Please verify your email address before signing in.</source>
        <translation>Przed zalogowaniem potwierdź swój adres e-mail.</translation>
    </message>
    <message>
        <source>We couldn&apos;t find what you were looking for.</source>
        <translation>Nie znaleziono tego, czego szukasz.</translation>
    </message>
    <message>
        <source>Please check the highlighted fields and try again.</source>
        <translation>Sprawdź wyróżnione pola i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The app sent a request the server couldn&apos;t accept.</source>
        <translation>Aplikacja wysłała żądanie, którego serwer nie mógł przyjąć.</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Coś poszło nie tak. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Update payload failed validation.</source>
        <translation>Otrzymane informacje o aktualizacji są nieprawidłowe.</translation>
    </message>
</context>
<context>
    <name>AppWindow</name>
    <message>
        <source>Could not clear the cache. It may still be in use. Try again in a moment.</source>
        <translation>Nie można wyczyścić pamięci podręcznej. Może być nadal używana. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>Delete cache</source>
        <translation>Usuń pamięć podręczną</translation>
    </message>
    <message>
        <source>Delete the local cache for this playlist?&lt;br&gt;This clears channels, movies, series and the program guide (EPG), which are re-downloaded the next time you open it. Your favorites and settings are kept.</source>
        <translation>Usunąć lokalną pamięć podręczną tej listy odtwarzania?&lt;br&gt;Spowoduje to wyczyszczenie kanałów, filmów, seriali i przewodnika po programach (EPG), które zostaną ponownie pobrane przy następnym otwarciu. Ulubione i ustawienia zostaną zachowane.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>The cache for this playlist has been cleared. Open it to fetch fresh data from the server.</source>
        <translation>Pamięć podręczna tej listy odtwarzania została wyczyszczona. Otwórz listę, aby pobrać aktualne dane z serwera.</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>Usuń ustawienia</translation>
    </message>
    <message>
        <source>Delete your saved settings for this playlist?&lt;br&gt;This removes favorites, watch history, parental locks, and player, EPG and connection preferences. The cached content is kept. EPG and stream settings cannot be restored from the server.</source>
        <translation>Usunąć zapisane ustawienia tej listy odtwarzania?&lt;br&gt;Spowoduje to usunięcie ulubionych, historii oglądania, blokad rodzicielskich oraz preferencji odtwarzacza, EPG i połączenia. Zawartość pamięci podręcznej zostanie zachowana. Ustawień EPG i strumieni nie można przywrócić z serwera.</translation>
    </message>
    <message>
        <source>Your settings for this playlist have been removed.</source>
        <translation>Ustawienia tej listy odtwarzania zostały usunięte.</translation>
    </message>
    <message>
        <source>Could not remove the settings. The cache may still be in use. Try again in a moment.</source>
        <translation>Nie można usunąć ustawień. Pamięć podręczna może być nadal używana. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>Show Ombrix Player</source>
        <translation>Pokaż Ombrix Player</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Switching</source>
        <translation>Przełączanie</translation>
    </message>
    <message>
        <source>Still running in the notification area</source>
        <translation>Aplikacja nadal działa w obszarze powiadomień</translation>
    </message>
    <message>
        <source>Right-click the tray icon to quit.</source>
        <translation>Kliknij ikonę w zasobniku prawym przyciskiem myszy, aby zakończyć.</translation>
    </message>
    <message>
        <source>Quit Ombrix Player</source>
        <translation>Zakończ Ombrix Player</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Czy na pewno chcesz zakończyć?</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Nie zamykaj</translation>
    </message>
    <message>
        <source>The cache file for this playlist was damaged. A fresh cache was started and the damaged file was kept aside.</source>
        <translation>Plik pamięci podręcznej tej listy odtwarzania był uszkodzony. Utworzono nową pamięć podręczną, a uszkodzony plik odłożono.</translation>
    </message>
    <message>
        <source>Some of your favorites and watch progress could not be read from it.</source>
        <translation>Nie udało się z niego odczytać części ulubionych i postępu oglądania.</translation>
    </message>
    <message>
        <source>Some of your favorites could not be read from it. Your watch progress was kept.</source>
        <translation>Nie udało się z niego odczytać części ulubionych. Postęp oglądania został zachowany.</translation>
    </message>
    <message>
        <source>Some of your watch progress could not be read from it. Your favorites were kept.</source>
        <translation>Nie udało się z niego odczytać części postępu oglądania. Ulubione zostały zachowane.</translation>
    </message>
    <message>
        <source>Your favorites and watch progress were kept.</source>
        <translation>Ulubione i postęp oglądania zostały zachowane.</translation>
    </message>
    <message>
        <source>The tab and categories you last opened were not kept.</source>
        <translation>Ostatnio otwarta karta i kategorie nie zostały zachowane.</translation>
    </message>
    <message>
        <source>Some changes you made before Ombrix Player last closed couldn&apos;t be saved.</source>
        <translation>Nie udało się zapisać niektórych zmian wprowadzonych przed ostatnim zamknięciem Ombrix Player.</translation>
    </message>
    <message>
        <source>Changes you made before Ombrix Player last closed have been saved.</source>
        <translation>Zmiany wprowadzone przed ostatnim zamknięciem Ombrix Player zostały zapisane.</translation>
    </message>
</context>
<context>
    <name>AppleOAuth</name>
    <message>
        <source>Failed to start local callback listener: %1</source>
        <translation>Nie można uruchomić lokalnego nasłuchu wywołania zwrotnego: %1</translation>
    </message>
    <message>
        <source>Invalid sign-in callback request.</source>
        <translation>Nieprawidłowe żądanie wywołania zwrotnego logowania.</translation>
    </message>
    <message>
        <source>Sign-in callback missing query parameters.</source>
        <translation>W wywołaniu zwrotnym logowania brakuje parametrów zapytania.</translation>
    </message>
    <message>
        <source>Sign-in cancelled</source>
        <translation>Logowanie anulowane</translation>
    </message>
    <message>
        <source>No changes were made. Close this tab and return to Ombrix Player.</source>
        <translation>Nie wprowadzono żadnych zmian. Zamknij tę kartę i wróć do Ombrix Player.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Zalogowano</translation>
    </message>
    <message>
        <source>You&apos;re signed in</source>
        <translation>Zalogowano pomyślnie</translation>
    </message>
    <message>
        <source>Welcome back. You can return to Ombrix Player and continue.</source>
        <translation>Witaj ponownie. Możesz wrócić do Ombrix Player i kontynuować.</translation>
    </message>
    <message>
        <source>Sign-in code missing from callback.</source>
        <translation>W wywołaniu zwrotnym brakuje kodu logowania.</translation>
    </message>
    <message>
        <source>Sign in timed out. Please try again.</source>
        <translation>Upłynął limit czasu logowania. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Missing sign-in code.</source>
        <translation>Brak kodu logowania.</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>No playlists yet.</source>
        <translation>Brak list odtwarzania.</translation>
    </message>
    <message>
        <source>Add your first playlist to get started.</source>
        <translation>Dodaj pierwszą listę odtwarzania, aby rozpocząć.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server</source>
        <translation>Nie można połączyć się z serwerem</translation>
    </message>
    <message>
        <source>Check your connection and try again.</source>
        <translation>Sprawdź połączenie i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Under maintenance</source>
        <translation>Prace konserwacyjne</translation>
    </message>
    <message>
        <source>The service is briefly down for maintenance. Please try again shortly.</source>
        <translation>Usługa jest chwilowo niedostępna z powodu prac konserwacyjnych. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>Loading playlists…</source>
        <translation>Wczytywanie list odtwarzania…</translation>
    </message>
    <message>
        <source>Manage and switch between your saved sources.</source>
        <translation>Zarządzaj zapisanymi źródłami i przełączaj się między nimi.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Continue offline</source>
        <translation>Kontynuuj offline</translation>
    </message>
    <message>
        <source>New playlist</source>
        <translation>Nowa lista odtwarzania</translation>
    </message>
    <message>
        <source>Add playlist</source>
        <translation>Dodaj listę odtwarzania</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Something went wrong on the server</source>
        <translation>Wystąpił błąd serwera</translation>
    </message>
    <message>
        <source>Please try again in a moment.</source>
        <translation>Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load your playlists</source>
        <translation>Nie można wczytać list odtwarzania</translation>
    </message>
    <message>
        <source>Offline mode. Showing your saved playlists from cache.</source>
        <translation>Tryb offline. Wyświetlane są zapisane listy odtwarzania z pamięci podręcznej.</translation>
    </message>
    <message>
        <source>Not available in offline mode.</source>
        <translation>Niedostępne w trybie offline.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been added to your list.</source>
        <translation>Dodano „%1” do listy.</translation>
    </message>
    <message>
        <source>Delete playlist</source>
        <translation>Usuń listę odtwarzania</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?
This will remove the playlist and its local cache.</source>
        <translation>Czy na pewno chcesz usunąć „%1”?
Spowoduje to usunięcie listy odtwarzania i jej lokalnej pamięci podręcznej.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>Usuwanie nie powiodło się</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Hasło rodzicielskie</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>Deleting this playlist&apos;s settings also removes its parental locks.

Enter the parental password to continue.</source>
        <translation>Usunięcie ustawień tej listy odtwarzania usuwa również jej blokady rodzicielskie.

Wprowadź hasło rodzicielskie, aby kontynuować.</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Nieprawidłowe hasło</translation>
    </message>
    <message>
        <source>The password is incorrect. Please try again.</source>
        <translation>Hasło jest nieprawidłowe. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odblokuj</translation>
    </message>
    <message>
        <source>Unlock playlist</source>
        <translation>Odblokuj listę odtwarzania</translation>
    </message>
    <message>
        <source>Invalid playlist</source>
        <translation>Nieprawidłowa lista odtwarzania</translation>
    </message>
    <message>
        <source>This playlist&apos;s URL is missing the username or password needed to authenticate with the provider.</source>
        <translation>W adresie URL tej listy odtwarzania brakuje nazwy użytkownika lub hasła potrzebnych do uwierzytelnienia u dostawcy.</translation>
    </message>
    <message>
        <source>Credentials rejected</source>
        <translation>Dane logowania odrzucone</translation>
    </message>
    <message>
        <source>The provider rejected this playlist&apos;s username and password.

Open the playlist&apos;s edit menu and double-check the credentials, or contact your provider if you believe they should still work.</source>
        <translation>Dostawca odrzucił nazwę użytkownika i hasło tej listy odtwarzania.

Otwórz menu edycji listy odtwarzania i sprawdź dane logowania lub skontaktuj się z dostawcą, jeśli uważasz, że powinny nadal działać.</translation>
    </message>
    <message>
        <source>Subscription expired</source>
        <translation>Subskrypcja wygasła</translation>
    </message>
    <message>
        <source>Your subscription ended on %1.

</source>
        <translation>Subskrypcja wygasła %1.

</translation>
    </message>
    <message>
        <source>Renew with your provider, then come back and try again.</source>
        <translation>Odnów ją u dostawcy, a następnie wróć i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Account banned</source>
        <translation>Konto zablokowane</translation>
    </message>
    <message>
        <source>The provider has permanently banned this account.

Contact your provider to find out why. We can&apos;t open the playlist while the account is in this state.</source>
        <translation>Dostawca trwale zablokował to konto.

Skontaktuj się z dostawcą, aby poznać przyczynę. Nie można otworzyć listy odtwarzania, dopóki konto jest w tym stanie.</translation>
    </message>
    <message>
        <source>Account disabled</source>
        <translation>Konto wyłączone</translation>
    </message>
    <message>
        <source>The provider has temporarily disabled this account.

This usually clears once the provider re-enables it. Try again later, or contact them if it persists.</source>
        <translation>Dostawca tymczasowo wyłączył to konto.

Zwykle problem ustępuje, gdy dostawca ponownie je włączy. Spróbuj później lub skontaktuj się z dostawcą, jeśli problem nie ustąpi.</translation>
    </message>
    <message>
        <source>Account not active</source>
        <translation>Konto nieaktywne</translation>
    </message>
    <message>
        <source>

Provider message: %1</source>
        <translation>

Komunikat dostawcy: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach server</source>
        <translation>Nie można połączyć się z serwerem</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the server didn&apos;t respond. Check your network and try again.%1</source>
        <translation>Nie można zweryfikować konta tej listy odtwarzania, ponieważ serwer nie odpowiedział. Sprawdź połączenie sieciowe i spróbuj ponownie.%1</translation>
    </message>
    <message>
        <source>You have 1 playlist in total.</source>
        <translation>Masz łącznie 1 listę odtwarzania.</translation>
    </message>
    <message numerus="yes">
        <source>You have %n playlists in total.</source>
        <translation>
            <numerusform>Masz łącznie %n listę odtwarzania.</numerusform>
            <numerusform>Masz łącznie %n listy odtwarzania.</numerusform>
            <numerusform>Masz łącznie %n list odtwarzania.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your &lt;span style=&apos;color:%1;&apos;&gt;Playlists&lt;/span&gt;</source>
        <translation>Twoje &lt;span style=&apos;color:%1;&apos;&gt;listy odtwarzania&lt;/span&gt;</translation>
    </message>
    <message>
        <source>This playlist is password-protected.

Enter the password to open &quot;%1&quot;.</source>
        <translation>Ta lista odtwarzania jest chroniona hasłem.

Wprowadź hasło, aby otworzyć „%1”.</translation>
    </message>
    <message>
        <source>This playlist is password-protected.

Enter the password to edit &quot;%1&quot;.</source>
        <translation>Ta lista odtwarzania jest chroniona hasłem.

Wprowadź hasło, aby edytować „%1”.</translation>
    </message>
    <message>
        <source>This playlist is password-protected.

Enter the password to delete &quot;%1&quot;.</source>
        <translation>Ta lista odtwarzania jest chroniona hasłem.

Wprowadź hasło, aby usunąć „%1”.</translation>
    </message>
    <message>
        <source>The provider returned an unexpected status for this account, so we can&apos;t open the playlist right now.</source>
        <translation>Dostawca zwrócił nieoczekiwany stan dla tego konta, więc nie można teraz otworzyć listy odtwarzania.</translation>
    </message>
    <message>
        <source>The provider returned an unexpected status (&quot;%1&quot;) for this account, so we can&apos;t open the playlist right now.</source>
        <translation>Dostawca zwrócił nieoczekiwany stan („%1”) dla tego konta, więc nie można teraz otworzyć listy odtwarzania.</translation>
    </message>
    <message>
        <source>The request was cancelled.</source>
        <translation>Żądanie zostało anulowane.</translation>
    </message>
    <message>
        <source>Your saved playlists could not be read.</source>
        <translation>Nie można odczytać zapisanych playlist.</translation>
    </message>
    <message>
        <source>Connect to the internet once to download them again.</source>
        <translation>Połącz się raz z internetem, aby pobrać je ponownie.</translation>
    </message>
</context>
<context>
    <name>GoogleOAuth</name>
    <message>
        <source>Failed to start local callback listener: %1</source>
        <translation>Nie można uruchomić lokalnego nasłuchu wywołania zwrotnego: %1</translation>
    </message>
    <message>
        <source>Invalid OAuth callback request.</source>
        <translation>Nieprawidłowe żądanie wywołania zwrotnego OAuth.</translation>
    </message>
    <message>
        <source>OAuth callback missing query parameters.</source>
        <translation>W wywołaniu zwrotnym OAuth brakuje parametrów zapytania.</translation>
    </message>
    <message>
        <source>Sign-in cancelled</source>
        <translation>Logowanie anulowane</translation>
    </message>
    <message>
        <source>No changes were made. Close this tab and return to Ombrix Player.</source>
        <translation>Nie wprowadzono żadnych zmian. Zamknij tę kartę i wróć do Ombrix Player.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Zalogowano</translation>
    </message>
    <message>
        <source>You&apos;re signed in</source>
        <translation>Zalogowano pomyślnie</translation>
    </message>
    <message>
        <source>Welcome back. You can return to Ombrix Player and continue.</source>
        <translation>Witaj ponownie. Możesz wrócić do Ombrix Player i kontynuować.</translation>
    </message>
    <message>
        <source>Token exchange failed: %1</source>
        <translation>Wymiana tokenu nie powiodła się: %1</translation>
    </message>
    <message>
        <source>Google did not return an id_token.</source>
        <translation>Google nie zwrócił tokenu id_token.</translation>
    </message>
    <message>
        <source>State mismatch.</source>
        <translation>Odpowiedź nie pasuje do żądania.</translation>
    </message>
    <message>
        <source>OAuth state mismatch.</source>
        <translation>Odpowiedź logowania nie pasuje do żądania (inny stan OAuth).</translation>
    </message>
    <message>
        <source>Missing authorization code.</source>
        <translation>Brak kodu autoryzacji.</translation>
    </message>
    <message>
        <source>Authorization code missing from callback.</source>
        <translation>W odpowiedzi przeglądarki brakuje kodu autoryzacji.</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Your playlists,</source>
        <translation>Twoje listy odtwarzania,</translation>
    </message>
    <message>
        <source>anywhere.</source>
        <translation>wszędzie.</translation>
    </message>
    <message>
        <source>Cloud-stored M3U playlists you can reach from any of your devices. No exports, no re-pasting links.</source>
        <translation>Listy odtwarzania M3U przechowywane w chmurze, dostępne z każdego urządzenia. Bez eksportowania i ponownego wklejania linków.</translation>
    </message>
    <message>
        <source>One cloud, every device</source>
        <translation>Jedna chmura, każde urządzenie</translation>
    </message>
    <message>
        <source>Save once, sign in anywhere. No re-pasting, no setup.</source>
        <translation>Zapisz raz, loguj się wszędzie. Bez ponownego wklejania i konfiguracji.</translation>
    </message>
    <message>
        <source>Built-in security</source>
        <translation>Wbudowane zabezpieczenia</translation>
    </message>
    <message>
        <source>Two-factor auth, OAuth, and active device control.</source>
        <translation>Uwierzytelnianie dwuskładnikowe, OAuth i kontrola aktywnych urządzeń.</translation>
    </message>
    <message>
        <source>Fast, clean, private</source>
        <translation>Szybko, przejrzyście, prywatnie</translation>
    </message>
    <message>
        <source>No ads, no tracking. Just your playlists.</source>
        <translation>Bez reklam i śledzenia. Tylko Twoje listy odtwarzania.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Nie masz konta?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Zarejestruj się</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Zaloguj się przez Google</translation>
    </message>
    <message>
        <source>Sign in with Apple</source>
        <translation>Zaloguj się przez Apple</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Nie pamiętasz hasła?</translation>
    </message>
    <message>
        <source>Go to homepage</source>
        <translation>Przejdź do strony głównej</translation>
    </message>
    <message>
        <source>or continue with email</source>
        <translation>lub kontynuuj przez e-mail</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Adres e-mail</translation>
    </message>
    <message>
        <source>you@example.com</source>
        <translation>nazwa@example.com</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Your password</source>
        <translation>Twoje hasło</translation>
    </message>
    <message>
        <source>Show / hide password</source>
        <translation>Pokaż / ukryj hasło</translation>
    </message>
    <message>
        <source>Email is required.</source>
        <translation>Adres e-mail jest wymagany.</translation>
    </message>
    <message>
        <source>A valid email is required.</source>
        <translation>Wymagany jest prawidłowy adres e-mail.</translation>
    </message>
    <message>
        <source>Password is required.</source>
        <translation>Hasło jest wymagane.</translation>
    </message>
    <message>
        <source>Password must be at least 6 characters.</source>
        <translation>Hasło musi mieć co najmniej 6 znaków.</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>Logowanie…</translation>
    </message>
    <message>
        <source>Finish signing in in your browser.</source>
        <translation>Dokończ logowanie w przeglądarce.</translation>
    </message>
    <message>
        <source>Connection problem</source>
        <translation>Problem z połączeniem</translation>
    </message>
    <message>
        <source>Server problem</source>
        <translation>Problem z serwerem</translation>
    </message>
    <message>
        <source>Email not verified</source>
        <translation>Adres e-mail niezweryfikowany</translation>
    </message>
    <message>
        <source>Apple sign in failed</source>
        <translation>Logowanie przez Apple nie powiodło się</translation>
    </message>
    <message>
        <source>Google sign in failed</source>
        <translation>Logowanie przez Google nie powiodło się</translation>
    </message>
    <message>
        <source>Sign in failed</source>
        <translation>Logowanie nie powiodło się</translation>
    </message>
</context>
<context>
    <name>QXmlStream</name>
    <message>
        <source>Encountered incorrectly encoded content.</source>
        <translation>Napotkano nieprawidłowo zakodowaną zawartość.</translation>
    </message>
    <message>
        <source>Entity expands to more characters than the entity expansion limit.</source>
        <translation>Rozwinięcie encji przekracza limit liczby znaków.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>System</source>
        <translation>Systemowy</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Jasny</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>Mgła</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Szałwia</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Irys</translation>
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
        <translation>Świt</translation>
    </message>
    <message>
        <source>Gruvbox Light</source>
        <translation>Gruvbox Light</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Śnieg</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>Północ</translation>
    </message>
    <message>
        <source>Fjord</source>
        <translation>Fiord</translation>
    </message>
    <message>
        <source>Mocha</source>
        <translation>Mocha</translation>
    </message>
    <message>
        <source>Abyss</source>
        <translation>Otchłań</translation>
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
        <translation>Wymagana krytyczna aktualizacja</translation>
    </message>
    <message>
        <source>Ombrix Player needs to install a critical update before you can continue.</source>
        <translation>Aby kontynuować, Ombrix Player musi zainstalować krytyczną aktualizację.</translation>
    </message>
</context>
<context>
    <name>app::PlaylistSession</name>
    <message>
        <source>This playlist is missing a public identifier from the server. Refresh the playlists list and try again.</source>
        <translation>Tej liście odtwarzania brakuje publicznego identyfikatora z serwera. Odśwież listy odtwarzania i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Could not open the local cache for this playlist.</source>
        <translation>Nie można otworzyć lokalnej pamięci podręcznej tej listy odtwarzania.</translation>
    </message>
    <message>
        <source>This playlist has no offline content yet.
Connect once to download it, then it will be available offline.</source>
        <translation>Ta lista odtwarzania nie ma jeszcze zawartości offline.
Połącz się raz, aby ją pobrać – potem będzie dostępna offline.</translation>
    </message>
    <message>
        <source>Downloading playlist</source>
        <translation>Pobieranie listy odtwarzania</translation>
    </message>
    <message>
        <source>%1 / %2  ·  %3%</source>
        <translation>%1 / %2  ·  %3%</translation>
    </message>
    <message>
        <source>The server returned an empty playlist.</source>
        <translation>Serwer zwrócił pustą listę odtwarzania.</translation>
    </message>
    <message>
        <source>Parsing playlist</source>
        <translation>Analizowanie listy odtwarzania</translation>
    </message>
    <message>
        <source>Parsing %1  ·  0.0s</source>
        <translation>Analizowanie %1  ·  0,0 s</translation>
    </message>
    <message>
        <source>This URL does not appear to be a valid M3U playlist.</source>
        <translation>Ten adres URL nie wygląda na prawidłową listę odtwarzania M3U.</translation>
    </message>
    <message>
        <source>Playlist downloaded but contains no entries.</source>
        <translation>Lista odtwarzania została pobrana, ale nie zawiera żadnych pozycji.</translation>
    </message>
    <message>
        <source>Couldn&apos;t import the playlist. The cache file may be locked or the disk may be full.</source>
        <translation>Nie można zaimportować listy odtwarzania. Plik pamięci podręcznej może być zablokowany lub dysk może być pełny.</translation>
    </message>
    <message>
        <source>Finishing up</source>
        <translation>Kończenie</translation>
    </message>
    <message>
        <source>Saving to local cache</source>
        <translation>Zapisywanie w lokalnej pamięci podręcznej</translation>
    </message>
    <message>
        <source>Couldn&apos;t finish saving this playlist to the cache.</source>
        <translation>Nie można dokończyć zapisywania tej listy odtwarzania w pamięci podręcznej.</translation>
    </message>
    <message>
        <source>This playlist URL is not valid.</source>
        <translation>Adres URL tej listy odtwarzania jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>Connecting to server…</source>
        <translation>Łączenie z serwerem…</translation>
    </message>
    <message>
        <source>The server rejected the credentials for this playlist.</source>
        <translation>Serwer odrzucił dane logowania tej listy odtwarzania.</translation>
    </message>
    <message>
        <source>Saving %L1 categories</source>
        <translation>Zapisywanie kategorii: %L1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1 categories to the cache.</source>
        <translation>Nie można zapisać kategorii z sekcji „%1” w pamięci podręcznej.</translation>
    </message>
    <message>
        <source>Loading Live TV</source>
        <translation>Wczytywanie telewizji na żywo</translation>
    </message>
    <message>
        <source>GET get_live_categories</source>
        <translation>GET get_live_categories</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>Telewizja na żywo</translation>
    </message>
    <message>
        <source>Loading channels</source>
        <translation>Wczytywanie kanałów</translation>
    </message>
    <message>
        <source>GET get_live_streams</source>
        <translation>GET get_live_streams</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Live TV channels to the cache. The cache file may be locked.</source>
        <translation>Nie można zapisać kanałów telewizji na żywo w pamięci podręcznej. Plik pamięci podręcznej może być zablokowany.</translation>
    </message>
    <message>
        <source>Loading Movies</source>
        <translation>Wczytywanie filmów</translation>
    </message>
    <message>
        <source>GET get_vod_categories</source>
        <translation>GET get_vod_categories</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filmy</translation>
    </message>
    <message>
        <source>Loading movies</source>
        <translation>Wczytywanie filmów</translation>
    </message>
    <message>
        <source>GET get_vod_streams</source>
        <translation>GET get_vod_streams</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Movies to the cache. The cache file may be locked.</source>
        <translation>Nie można zapisać filmów w pamięci podręcznej. Plik pamięci podręcznej może być zablokowany.</translation>
    </message>
    <message>
        <source>Loading Series</source>
        <translation>Wczytywanie seriali</translation>
    </message>
    <message>
        <source>GET get_series_categories</source>
        <translation>GET get_series_categories</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Seriale</translation>
    </message>
    <message>
        <source>Loading series</source>
        <translation>Wczytywanie seriali</translation>
    </message>
    <message>
        <source>GET get_series</source>
        <translation>GET get_series</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Series to the cache. The cache file may be locked.</source>
        <translation>Nie można zapisać seriali w pamięci podręcznej. Plik pamięci podręcznej może być zablokowany.</translation>
    </message>
    <message>
        <source>0 / %L1  ·  0%</source>
        <translation>0 / %L1  ·  0%</translation>
    </message>
    <message>
        <source>The server returned an error while syncing.</source>
        <translation>Serwer zwrócił błąd podczas synchronizacji.</translation>
    </message>
    <message>
        <source>The playlist address must start with http:// or https://.</source>
        <translation>Adres listy odtwarzania musi zaczynać się od http:// lub https://.</translation>
    </message>
    <message>
        <source>The reply to %1 is not a readable list (%2).</source>
        <translation>Odpowiedź na %1 nie jest czytelną listą (%2).</translation>
    </message>
    <message>
        <source>The operation was cancelled before it finished.</source>
        <translation>Operacja została anulowana przed zakończeniem.</translation>
    </message>
    <message>
        <source>Unknown failure.</source>
        <translation>Nieznany błąd.</translation>
    </message>
    <message>
        <source>The local cache for this playlist could not be read. Use Reload cache or Delete cache to start a fresh one.</source>
        <translation>Nie można odczytać lokalnej pamięci podręcznej tej playlisty. Użyj opcji „Odśwież pamięć podręczną” lub „Usuń pamięć podręczną”, aby zacząć od nowa.</translation>
    </message>
    <message>
        <source>The playlist download was cut off before the end. Nothing was changed; open the playlist again to retry.</source>
        <translation>Pobieranie listy odtwarzania zostało przerwane przed końcem. Nic nie zostało zmienione; otwórz listę odtwarzania ponownie, aby spróbować jeszcze raz.</translation>
    </message>
    <message numerus="yes">
        <source>The server didn&apos;t respond within %n seconds. Check your connection or try again.</source>
        <translation>
            <numerusform>Serwer nie odpowiedział w ciągu %n sekundy. Sprawdź połączenie lub spróbuj ponownie.</numerusform>
            <numerusform>Serwer nie odpowiedział w ciągu %n sekund. Sprawdź połączenie lub spróbuj ponownie.</numerusform>
            <numerusform>Serwer nie odpowiedział w ciągu %n sekund. Sprawdź połączenie lub spróbuj ponownie.</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading playlist again to confirm it</source>
        <translation>Ponowne pobieranie listy odtwarzania w celu jej potwierdzenia</translation>
    </message>
    <message>
        <source>The playlist download arrived damaged. Nothing was changed; open the playlist again to retry.</source>
        <translation>Pobrana lista odtwarzania dotarła uszkodzona. Nic nie zostało zmienione; otwórz listę odtwarzania ponownie, aby spróbować jeszcze raz.</translation>
    </message>
    <message>
        <source>The playlist download may have been cut off: two downloads of it differed. Nothing was changed; open the playlist again to retry.</source>
        <translation>Pobieranie listy odtwarzania mogło zostać przerwane: dwa pobrania różniły się od siebie. Nic nie zostało zmienione; otwórz listę odtwarzania ponownie, aby spróbować jeszcze raz.</translation>
    </message>
    <message numerus="yes">
        <source>The server went silent for %n seconds while syncing. Check your connection or try again.</source>
        <translation>
            <numerusform>Serwer nie wysyłał danych przez %n sekundę podczas synchronizacji. Sprawdź połączenie lub spróbuj ponownie.</numerusform>
            <numerusform>Serwer nie wysyłał danych przez %n sekundy podczas synchronizacji. Sprawdź połączenie lub spróbuj ponownie.</numerusform>
            <numerusform>Serwer nie wysyłał danych przez %n sekund podczas synchronizacji. Sprawdź połączenie lub spróbuj ponownie.</numerusform>
        </translation>
    </message>
    <message>
        <source>The server sent the playlist compressed in a form this program cannot read. Nothing was changed; ask your provider for a plain or gzip-compressed playlist.</source>
        <translation>Serwer wysłał listę odtwarzania w skompresowanej postaci, której ten program nie potrafi odczytać. Nic nie zostało zmienione; poproś dostawcę o listę odtwarzania bez kompresji lub skompresowaną w formacie gzip.</translation>
    </message>
    <message>
        <source>The playlist is larger than the allowed %1 once decompressed. Nothing was changed; ask your provider for a smaller playlist, for example one with live channels only.</source>
        <translation>Po rozpakowaniu lista odtwarzania przekracza dozwolony rozmiar %1. Nic nie zostało zmienione; poproś dostawcę o mniejszą listę odtwarzania, na przykład zawierającą tylko kanały na żywo.</translation>
    </message>
    <message>
        <source>The provider refused a second download, which is needed to confirm that the playlist arrived whole. Your stored channels were kept; open the playlist again later and the new list will be confirmed.</source>
        <translation>Dostawca odrzucił drugie pobranie, potrzebne do potwierdzenia, że lista odtwarzania dotarła w całości. Zapisane kanały zostały zachowane; otwórz listę odtwarzania ponownie później, a nowa lista zostanie potwierdzona.</translation>
    </message>
    <message>
        <source>The playlist&apos;s address or type changed, but its stored channels couldn&apos;t be cleared</source>
        <translation>Adres lub typ listy odtwarzania się zmienił, ale nie można usunąć zapisanych kanałów</translation>
    </message>
    <message>
        <source>The playlist&apos;s address or type changed, but its stored channels couldn&apos;t be cleared. Open the playlist again to retry.</source>
        <translation>Adres lub typ listy odtwarzania się zmienił, ale nie można usunąć zapisanych kanałów. Otwórz listę odtwarzania ponownie, aby spróbować jeszcze raz.</translation>
    </message>
    <message>
        <source>%1: the disk is full. Free some disk space, then open the playlist again.</source>
        <translation>%1: dysk jest pełny. Zwolnij miejsce na dysku, a następnie ponownie otwórz listę odtwarzania.</translation>
    </message>
    <message>
        <source>%1: the cache file is read-only. Make the program&apos;s data folder writable, then open the playlist again.</source>
        <translation>%1: plik pamięci podręcznej jest tylko do odczytu. Zezwól na zapis w folderze danych programu, a następnie ponownie otwórz listę odtwarzania.</translation>
    </message>
    <message>
        <source>%1: the local cache for this playlist is damaged. Use Reload cache or Delete cache to start a fresh one.</source>
        <translation>%1: lokalna pamięć podręczna tej playlisty jest uszkodzona. Użyj opcji „Odśwież pamięć podręczną” lub „Usuń pamięć podręczną”, aby zacząć od nowa.</translation>
    </message>
    <message>
        <source>%1: the disk reported an error. Check the disk, then open the playlist again.</source>
        <translation>%1: dysk zgłosił błąd. Sprawdź dysk, a następnie ponownie otwórz listę odtwarzania.</translation>
    </message>
    <message>
        <source>%1: another task held the cache file for too long. Open the playlist again to retry.</source>
        <translation>%1: inne zadanie zbyt długo blokowało plik pamięci podręcznej. Otwórz listę odtwarzania ponownie, aby spróbować jeszcze raz.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the playlist to the cache</source>
        <translation>Nie można zapisać listy odtwarzania w pamięci podręcznej</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1 categories to the cache</source>
        <translation>Nie można zapisać kategorii z sekcji „%1” w pamięci podręcznej</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Live TV channels to the cache</source>
        <translation>Nie można zapisać kanałów telewizji na żywo w pamięci podręcznej</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Movies to the cache</source>
        <translation>Nie można zapisać filmów w pamięci podręcznej</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Series to the cache</source>
        <translation>Nie można zapisać seriali w pamięci podręcznej</translation>
    </message>
    <message>
        <source>Could not open the local cache for this playlist</source>
        <translation>Nie można otworzyć lokalnej pamięci podręcznej tej listy odtwarzania</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the local cache for writing</source>
        <translation>Nie można otworzyć lokalnej pamięci podręcznej do zapisu</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the local cache for writing.</source>
        <translation>Nie można otworzyć lokalnej pamięci podręcznej do zapisu.</translation>
    </message>
    <message>
        <source>the playlist&apos;s saved state</source>
        <translation>zapisany stan playlisty</translation>
    </message>
    <message>
        <source>your favorites</source>
        <translation>Twoje ulubione</translation>
    </message>
    <message>
        <source>your watch progress</source>
        <translation>Twój postęp oglądania</translation>
    </message>
    <message>
        <source>the playlist&apos;s categories</source>
        <translation>kategorie playlisty</translation>
    </message>
    <message>
        <source>the playlist&apos;s groups</source>
        <translation>grupy playlisty</translation>
    </message>
    <message>
        <source>the stored channels, movies and series</source>
        <translation>zapisane kanały, filmy i seriale</translation>
    </message>
    <message>
        <source>the stored channels</source>
        <translation>zapisane kanały</translation>
    </message>
    <message>
        <source>Part of the local cache for this playlist is damaged: %1. Use Reload cache to start a fresh cache that keeps what can still be read.</source>
        <translation>Część lokalnej pamięci podręcznej tej playlisty jest uszkodzona: %1. Użyj opcji „Odśwież pamięć podręczną”, aby utworzyć nową pamięć podręczną, która zachowa to, co nadal da się odczytać.</translation>
    </message>
    <message>
        <source>the program guide</source>
        <translation>przewodnik po programach</translation>
    </message>
</context>
<context>
    <name>app::UpdateDownloader</name>
    <message>
        <source>Could not create the download file (%1).</source>
        <translation>Nie można utworzyć pliku pobierania (%1).</translation>
    </message>
    <message>
        <source>The downloaded file is incomplete (%1 of %2 bytes).</source>
        <translation>Pobrany plik jest niekompletny (%1 z %2 bajtów).</translation>
    </message>
    <message>
        <source>Could not write the download to disk (%1).</source>
        <translation>Nie można zapisać pobranego pliku na dysku (%1).</translation>
    </message>
    <message>
        <source>The download server responded with HTTP %1.</source>
        <translation>Serwer pobierania odpowiedział kodem HTTP %1.</translation>
    </message>
    <message>
        <source>The download failed (%1).</source>
        <translation>Pobieranie nie powiodło się (%1).</translation>
    </message>
    <message>
        <source>The downloaded file failed its integrity check.</source>
        <translation>Pobrany plik nie przeszedł kontroli integralności.</translation>
    </message>
    <message>
        <source>Could not save the installer (%1).</source>
        <translation>Nie można zapisać instalatora (%1).</translation>
    </message>
</context>
<context>
    <name>guide::EpgWorker</name>
    <message>
        <source>Could not open local cache.</source>
        <translation>Nie można otworzyć lokalnej pamięci podręcznej.</translation>
    </message>
    <message>
        <source>Invalid EPG URL.</source>
        <translation>Nieprawidłowy adres URL EPG.</translation>
    </message>
    <message>
        <source>Could not update local cache.</source>
        <translation>Nie można zaktualizować lokalnej pamięci podręcznej.</translation>
    </message>
    <message>
        <source>Could not process the program guide.</source>
        <translation>Nie można przetworzyć przewodnika po programach.</translation>
    </message>
    <message>
        <source>Empty EPG response.</source>
        <translation>Pusta odpowiedź EPG.</translation>
    </message>
    <message>
        <source>The program guide contains no programmes.</source>
        <translation>Przewodnik po programach nie zawiera żadnych audycji.</translation>
    </message>
    <message>
        <source>The program guide could not be read completely (%1).</source>
        <translation>Nie udało się odczytać całego przewodnika po programach (%1).</translation>
    </message>
    <message>
        <source>Database transaction failed to start.</source>
        <translation>Nie udało się rozpocząć transakcji bazy danych.</translation>
    </message>
    <message>
        <source>Meta write failed.</source>
        <translation>Nie udało się zapisać stanu przewodnika.</translation>
    </message>
    <message>
        <source>Empty gzip body.</source>
        <translation>Pusta zawartość gzip.</translation>
    </message>
    <message>
        <source>Gzip stream truncated.</source>
        <translation>Strumień gzip jest obcięty.</translation>
    </message>
    <message>
        <source>Gzip decompression failed: %1</source>
        <translation>Rozpakowanie gzip nie powiodło się: %1</translation>
    </message>
    <message>
        <source>The program guide is larger than the allowed %1 once decompressed.</source>
        <translation>Po rozpakowaniu przewodnik po programach przekracza dozwolony rozmiar %1.</translation>
    </message>
    <message>
        <source>The last guide update was interrupted.</source>
        <translation>Ostatnia aktualizacja przewodnika po programach została przerwana.</translation>
    </message>
    <message>
        <source>The program guide came compressed in a form this program cannot read (%1).</source>
        <translation>Przewodnik po programach dotarł w skompresowanej postaci, której ten program nie potrafi odczytać (%1).</translation>
    </message>
    <message>
        <source>Could not save the program guide: the disk is full. Free some disk space, then try again.</source>
        <translation>Nie można zapisać przewodnika po programach: dysk jest pełny. Zwolnij miejsce na dysku, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Could not save the program guide: the cache file is read-only. Make the program&apos;s data folder writable, then try again.</source>
        <translation>Nie można zapisać przewodnika po programach: plik pamięci podręcznej jest tylko do odczytu. Zezwól na zapis w folderze danych programu, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Could not save the program guide: the local cache for this playlist is damaged. Use Reload cache or Delete cache to start a fresh one.</source>
        <translation>Nie można zapisać przewodnika po programach: lokalna pamięć podręczna tej playlisty jest uszkodzona. Użyj opcji „Odśwież pamięć podręczną” lub „Usuń pamięć podręczną”, aby zacząć od nowa.</translation>
    </message>
    <message>
        <source>Could not save the program guide: the disk reported an error. Check the disk, then try again.</source>
        <translation>Nie można zapisać przewodnika po programach: dysk zgłosił błąd. Sprawdź dysk, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Could not save the program guide: another task held the cache file for too long.</source>
        <translation>Nie można zapisać przewodnika po programach: inne zadanie zbyt długo blokowało plik pamięci podręcznej.</translation>
    </message>
</context>
<context>
    <name>human</name>
    <message>
        <source>Bad request format (HTTP 400). The server didn&apos;t understand the request.</source>
        <translation>Nieprawidłowy format żądania (HTTP 400). Serwer nie zrozumiał żądania.</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP 401). Check your username and password.</source>
        <translation>Uwierzytelnianie nie powiodło się (HTTP 401). Sprawdź nazwę użytkownika i hasło.</translation>
    </message>
    <message>
        <source>Payment required (HTTP 402). Your subscription may be inactive.</source>
        <translation>Wymagana płatność (HTTP 402). Subskrypcja może być nieaktywna.</translation>
    </message>
    <message>
        <source>Access denied (HTTP 403). Your account may be expired or your IP may be blocked.</source>
        <translation>Odmowa dostępu (HTTP 403). Konto mogło wygasnąć lub adres IP może być zablokowany.</translation>
    </message>
    <message>
        <source>The playlist URL was not found on the server (HTTP 404).</source>
        <translation>Nie znaleziono adresu URL listy odtwarzania na serwerze (HTTP 404).</translation>
    </message>
    <message>
        <source>The server doesn&apos;t allow this method (HTTP 405).</source>
        <translation>Serwer nie zezwala na tę metodę (HTTP 405).</translation>
    </message>
    <message>
        <source>The server can&apos;t return the playlist in a usable format (HTTP 406).</source>
        <translation>Serwer nie może zwrócić listy odtwarzania w użytecznym formacie (HTTP 406).</translation>
    </message>
    <message>
        <source>Proxy authentication required (HTTP 407).</source>
        <translation>Wymagane uwierzytelnienie serwera proxy (HTTP 407).</translation>
    </message>
    <message>
        <source>The server timed out waiting for the request (HTTP 408).</source>
        <translation>Upłynął limit czasu oczekiwania serwera na żądanie (HTTP 408).</translation>
    </message>
    <message>
        <source>Request conflicts with the server&apos;s state (HTTP 409).</source>
        <translation>Żądanie jest w konflikcie ze stanem serwera (HTTP 409).</translation>
    </message>
    <message>
        <source>The playlist is permanently gone from the server (HTTP 410).</source>
        <translation>Lista odtwarzania została trwale usunięta z serwera (HTTP 410).</translation>
    </message>
    <message>
        <source>The server requires a content length (HTTP 411).</source>
        <translation>Serwer wymaga podania długości zawartości (HTTP 411).</translation>
    </message>
    <message>
        <source>A precondition failed (HTTP 412).</source>
        <translation>Warunek wstępny nie został spełniony (HTTP 412).</translation>
    </message>
    <message>
        <source>Request is too large (HTTP 413).</source>
        <translation>Żądanie jest zbyt duże (HTTP 413).</translation>
    </message>
    <message>
        <source>Request URL is too long (HTTP 414).</source>
        <translation>Adres URL żądania jest zbyt długi (HTTP 414).</translation>
    </message>
    <message>
        <source>Unsupported content type (HTTP 415).</source>
        <translation>Nieobsługiwany typ zawartości (HTTP 415).</translation>
    </message>
    <message>
        <source>Requested range can&apos;t be satisfied (HTTP 416).</source>
        <translation>Nie można zrealizować żądanego zakresu (HTTP 416).</translation>
    </message>
    <message>
        <source>The server couldn&apos;t meet the request&apos;s expectations (HTTP 417).</source>
        <translation>Serwer nie mógł spełnić oczekiwań żądania (HTTP 417).</translation>
    </message>
    <message>
        <source>The request was sent to the wrong server (HTTP 421).</source>
        <translation>Żądanie zostało wysłane do niewłaściwego serwera (HTTP 421).</translation>
    </message>
    <message>
        <source>The server understood the request but can&apos;t process it (HTTP 422).</source>
        <translation>Serwer zrozumiał żądanie, ale nie może go przetworzyć (HTTP 422).</translation>
    </message>
    <message>
        <source>The resource is locked (HTTP 423).</source>
        <translation>Zasób jest zablokowany (HTTP 423).</translation>
    </message>
    <message>
        <source>The server won&apos;t process an early request (HTTP 425).</source>
        <translation>Serwer nie przetworzy przedwczesnego żądania (HTTP 425).</translation>
    </message>
    <message>
        <source>The server requires an upgraded protocol (HTTP 426).</source>
        <translation>Serwer wymaga uaktualnienia protokołu (HTTP 426).</translation>
    </message>
    <message>
        <source>The server requires a precondition (HTTP 428).</source>
        <translation>Serwer wymaga warunku wstępnego (HTTP 428).</translation>
    </message>
    <message>
        <source>Too many requests. Wait a moment and try again (HTTP 429).</source>
        <translation>Zbyt wiele żądań. Odczekaj chwilę i spróbuj ponownie (HTTP 429).</translation>
    </message>
    <message>
        <source>Request headers are too large (HTTP 431).</source>
        <translation>Nagłówki żądania są zbyt duże (HTTP 431).</translation>
    </message>
    <message>
        <source>The content is legally unavailable (HTTP 451).</source>
        <translation>Zawartość jest niedostępna z przyczyn prawnych (HTTP 451).</translation>
    </message>
    <message>
        <source>The server crashed while processing the request (HTTP 500). Try again later.</source>
        <translation>Wystąpiła awaria serwera podczas przetwarzania żądania (HTTP 500). Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>The server doesn&apos;t support this operation (HTTP 501).</source>
        <translation>Serwer nie obsługuje tej operacji (HTTP 501).</translation>
    </message>
    <message>
        <source>Bad gateway. The server got a bad response from upstream (HTTP 502).</source>
        <translation>Nieprawidłowa brama. Serwer otrzymał nieprawidłową odpowiedź od serwera nadrzędnego (HTTP 502).</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable (HTTP 503). Try again later.</source>
        <translation>Serwer jest chwilowo niedostępny (HTTP 503). Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Gateway timed out (HTTP 504). Try again later.</source>
        <translation>Upłynął limit czasu bramy (HTTP 504). Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>HTTP version not supported by the server (HTTP 505).</source>
        <translation>Serwer nie obsługuje tej wersji HTTP (HTTP 505).</translation>
    </message>
    <message>
        <source>The server has a variant negotiation loop (HTTP 506).</source>
        <translation>Serwer ma pętlę negocjacji wariantów (HTTP 506).</translation>
    </message>
    <message>
        <source>The server is out of storage (HTTP 507).</source>
        <translation>Na serwerze zabrakło miejsca (HTTP 507).</translation>
    </message>
    <message>
        <source>The server detected a request loop (HTTP 508).</source>
        <translation>Serwer wykrył pętlę żądań (HTTP 508).</translation>
    </message>
    <message>
        <source>The server requires further request extensions (HTTP 510).</source>
        <translation>Serwer wymaga dodatkowych rozszerzeń żądania (HTTP 510).</translation>
    </message>
    <message>
        <source>Network authentication required (HTTP 511).</source>
        <translation>Wymagane uwierzytelnienie w sieci (HTTP 511).</translation>
    </message>
    <message>
        <source>The server rejected the request (HTTP %1).</source>
        <translation>Serwer odrzucił żądanie (HTTP %1).</translation>
    </message>
    <message>
        <source>Server error (HTTP %1). Try again later.</source>
        <translation>Błąd serwera (HTTP %1). Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Unexpected HTTP response: %1</source>
        <translation>Nieoczekiwana odpowiedź HTTP: %1</translation>
    </message>
    <message>
        <source>Network request failed.</source>
        <translation>Żądanie sieciowe nie powiodło się.</translation>
    </message>
    <message>
        <source>The server returned an unexpected response.</source>
        <translation>Serwer zwrócił nieoczekiwaną odpowiedź.</translation>
    </message>
    <message>
        <source>The server refused the connection. It may be down or blocking your IP.</source>
        <translation>Serwer odmówił połączenia. Może być wyłączony lub blokować Twój adres IP.</translation>
    </message>
    <message>
        <source>The server closed the connection before the response was complete.</source>
        <translation>Serwer zamknął połączenie przed zakończeniem odpowiedzi.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find the server. The URL may be wrong or you may be offline.</source>
        <translation>Nie można znaleźć serwera. Adres URL może być nieprawidłowy lub brak połączenia z internetem.</translation>
    </message>
    <message>
        <source>Secure (HTTPS) connection failed. The certificate may be invalid or expired.</source>
        <translation>Nie można nawiązać bezpiecznego połączenia (HTTPS). Certyfikat może być nieprawidłowy lub wygasły.</translation>
    </message>
    <message>
        <source>Your network connection is failing.</source>
        <translation>Połączenie sieciowe nie działa poprawnie.</translation>
    </message>
    <message>
        <source>Background network requests are not allowed.</source>
        <translation>Żądania sieciowe w tle są niedozwolone.</translation>
    </message>
    <message>
        <source>The server redirected too many times.</source>
        <translation>Serwer wykonał zbyt wiele przekierowań.</translation>
    </message>
    <message>
        <source>The server redirected from HTTPS to HTTP, which is not allowed.</source>
        <translation>Serwer przekierował z HTTPS na HTTP, co jest niedozwolone.</translation>
    </message>
    <message>
        <source>An unknown network error occurred.</source>
        <translation>Wystąpił nieznany błąd sieci.</translation>
    </message>
    <message>
        <source>Proxy server error. Check your proxy settings.</source>
        <translation>Błąd serwera proxy. Sprawdź ustawienia serwera proxy.</translation>
    </message>
    <message>
        <source>The requested operation isn&apos;t permitted on this content.</source>
        <translation>Żądana operacja jest niedozwolona dla tej zawartości.</translation>
    </message>
    <message>
        <source>The server asked us to resend the request, which can&apos;t be done safely.</source>
        <translation>Serwer zażądał ponownego wysłania żądania, czego nie można bezpiecznie wykonać.</translation>
    </message>
    <message>
        <source>Protocol error. The server&apos;s response is malformed.</source>
        <translation>Błąd protokołu. Odpowiedź serwera jest nieprawidłowa.</translation>
    </message>
    <message>
        <source>Download timed out. The server stopped responding.</source>
        <translation>Upłynął limit czasu pobierania. Serwer przestał odpowiadać.</translation>
    </message>
    <message>
        <source>Download timed out. The server didn&apos;t respond within 1 second.</source>
        <translation>Upłynął limit czasu pobierania. Serwer nie odpowiedział w ciągu 1 sekundy.</translation>
    </message>
    <message numerus="yes">
        <source>Download timed out. The server didn&apos;t respond within %n seconds.</source>
        <translation>
            <numerusform>Upłynął limit czasu pobierania. Serwer nie odpowiedział w ciągu %n sekundy.</numerusform>
            <numerusform>Upłynął limit czasu pobierania. Serwer nie odpowiedział w ciągu %n sekund.</numerusform>
            <numerusform>Upłynął limit czasu pobierania. Serwer nie odpowiedział w ciągu %n sekund.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>net</name>
    <message>
        <source>The download is larger than the allowed %1.</source>
        <translation>Pobierany plik jest większy niż dozwolone %1.</translation>
    </message>
    <message numerus="yes">
        <source>The download did not finish within the allowed %n seconds.</source>
        <translation>
            <numerusform>Pobieranie nie zakończyło się w dozwolonym czasie (%n sekunda).</numerusform>
            <numerusform>Pobieranie nie zakończyło się w dozwolonym czasie (%n sekundy).</numerusform>
            <numerusform>Pobieranie nie zakończyło się w dozwolonym czasie (%n sekund).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The download was too slow: less than %1 arrived in %n seconds.</source>
        <translation>
            <numerusform>Pobieranie było zbyt wolne: w ciągu %n sekundy dotarło mniej niż %1.</numerusform>
            <numerusform>Pobieranie było zbyt wolne: w ciągu %n sekund dotarło mniej niż %1.</numerusform>
            <numerusform>Pobieranie było zbyt wolne: w ciągu %n sekund dotarło mniej niż %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>net::SpeedTest</name>
    <message>
        <source>Couldn&apos;t reach the speed test server.</source>
        <translation>Nie można połączyć się z serwerem testu prędkości.</translation>
    </message>
    <message>
        <source>The speed test connection dropped.</source>
        <translation>Połączenie testu prędkości zostało przerwane.</translation>
    </message>
</context>
<context>
    <name>oauthloopback</name>
    <message>
        <source>Bad Request</source>
        <translation>Nieprawidłowe żądanie</translation>
    </message>
    <message>
        <source>Missing query parameters</source>
        <translation>Brak parametrów żądania</translation>
    </message>
</context>
<context>
    <name>player::CastOverlay</name>
    <message>
        <source>Still searching. Make sure your TV and this device are on the same network.</source>
        <translation>Nadal trwa wyszukiwanie. Upewnij się, że telewizor i to urządzenie są w tej samej sieci.</translation>
    </message>
    <message>
        <source>Searching for cast devices...</source>
        <translation>Wyszukiwanie urządzeń do przesyłania...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>Cast to TV</source>
        <translation>Przesyłaj na telewizor</translation>
    </message>
</context>
<context>
    <name>player::EpisodePickerOverlay</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Previous season</source>
        <translation>Poprzedni sezon</translation>
    </message>
    <message>
        <source>Next season</source>
        <translation>Następny sezon</translation>
    </message>
    <message>
        <source>Browse seasons</source>
        <translation>Przeglądaj sezony</translation>
    </message>
    <message>
        <source>Seasons</source>
        <translation>Sezony</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Odcinki</translation>
    </message>
    <message>
        <source>E%1</source>
        <translation>Odc. %1</translation>
    </message>
</context>
<context>
    <name>player::EqualizerPanel</name>
    <message>
        <source>Custom</source>
        <translation>Niestandardowy</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Włączony</translation>
    </message>
    <message>
        <source>Pre</source>
        <comment>equalizer column of the preamplifier gain; as short as possible</comment>
        <translation>Przedw.</translation>
    </message>
</context>
<context>
    <name>player::MultiScreenWindow</name>
    <message>
        <source>Multi Screen</source>
        <translation>Wiele ekranów</translation>
    </message>
    <message>
        <source>No Streams Yet</source>
        <translation>Brak strumieni</translation>
    </message>
    <message numerus="yes">
        <source>Right-click a live channel and choose Play in Multi Screen. Up to %n streams can play at once.</source>
        <translation>
            <numerusform>Kliknij kanał na żywo prawym przyciskiem myszy i wybierz „Odtwórz w widoku Wiele ekranów”. Jednocześnie można odtwarzać do %n strumienia.</numerusform>
            <numerusform>Kliknij kanał na żywo prawym przyciskiem myszy i wybierz „Odtwórz w widoku Wiele ekranów”. Jednocześnie można odtwarzać do %n strumieni.</numerusform>
            <numerusform>Kliknij kanał na żywo prawym przyciskiem myszy i wybierz „Odtwórz w widoku Wiele ekranów”. Jednocześnie można odtwarzać do %n strumieni.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>player::PipPlaceholder</name>
    <message>
        <source>Playing in picture-in-picture</source>
        <translation>Odtwarzanie w trybie obrazu w obrazie</translation>
    </message>
</context>
<context>
    <name>player::PipWindow</name>
    <message>
        <source>Picture in Picture</source>
        <translation>Obraz w obrazie</translation>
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
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>Zamknij odtwarzacz</translation>
    </message>
    <message>
        <source>Episode %1</source>
        <translation>Odcinek %1</translation>
    </message>
    <message>
        <source>Next episode %1</source>
        <translation>Następny odcinek %1</translation>
    </message>
    <message>
        <source>Next episode</source>
        <translation>Następny odcinek</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślny</translation>
    </message>
    <message>
        <source>Could not play stream</source>
        <translation>Nie można odtworzyć strumienia</translation>
    </message>
    <message>
        <source>Stream did not start</source>
        <translation>Strumień się nie rozpoczął</translation>
    </message>
    <message>
        <source>Timed out waiting for the stream</source>
        <translation>Upłynął limit czasu oczekiwania na strumień</translation>
    </message>
    <message>
        <source>The live source closed the connection.</source>
        <translation>Źródło na żywo zamknęło połączenie.</translation>
    </message>
    <message>
        <source>Casting unavailable</source>
        <translation>Przesyłanie niedostępne</translation>
    </message>
    <message>
        <source>Chromecast is turned off on the VLC 4.0 engine because that build is not yet stable. This is a VLC limitation, not the app. Switch to VLC 3.0 in Settings; VLC 4.0 support will return with its stable release.</source>
        <translation>Chromecast jest wyłączony w silniku VLC 4.0, ponieważ ta wersja nie jest jeszcze stabilna. To ograniczenie VLC, a nie aplikacji. Przełącz na VLC 3.0 w Ustawieniach; obsługa VLC 4.0 powróci wraz z jego stabilnym wydaniem.</translation>
    </message>
    <message>
        <source>Chromecast is not available on the VLC 2.x engine. Switch to the VLC 3.0 engine in Settings to cast.</source>
        <translation>Chromecast nie jest dostępny w silniku VLC 2.x. Aby przesyłać, przełącz na silnik VLC 3.0 w Ustawieniach.</translation>
    </message>
    <message>
        <source>Casting is off</source>
        <translation>Przesyłanie jest wyłączone</translation>
    </message>
    <message>
        <source>Turn on Chromecast in Settings, then restart the app.</source>
        <translation>Włącz Chromecast w Ustawieniach, a następnie uruchom ponownie aplikację.</translation>
    </message>
    <message>
        <source>Start playback first</source>
        <translation>Najpierw rozpocznij odtwarzanie</translation>
    </message>
    <message>
        <source>Casting sends what you&apos;re watching to your TV. Open a channel or video first, then cast it. Devices on your network are discovered once playback starts.</source>
        <translation>Przesyłanie wyświetla to, co oglądasz, na telewizorze. Najpierw otwórz kanał lub wideo, a następnie je prześlij. Urządzenia w sieci są wykrywane po rozpoczęciu odtwarzania.</translation>
    </message>
    <message>
        <source>Casting to %1</source>
        <translation>Przesyłanie na %1</translation>
    </message>
    <message>
        <source>Casting failed</source>
        <translation>Przesyłanie nie powiodło się</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the device. Back to local playback.</source>
        <translation>Nie można połączyć się z urządzeniem. Przywrócono odtwarzanie lokalne.</translation>
    </message>
    <message>
        <source>The stream ended without any picture or sound. It may be damaged or in a format that cannot be played. Try again later or ask your provider.</source>
        <translation>Strumień zakończył się bez obrazu i dźwięku. Może być uszkodzony lub w formacie, którego nie można odtworzyć. Spróbuj ponownie później lub zapytaj dostawcę.</translation>
    </message>
    <message>
        <source>Stream stopped early</source>
        <translation>Strumień zatrzymał się przed końcem</translation>
    </message>
    <message>
        <source>The stream stopped at %1 of %2, before its end. The connection may have dropped or the file may be incomplete. Try again to continue watching.</source>
        <translation>Strumień zatrzymał się w %1 z %2, przed końcem. Połączenie mogło zostać przerwane albo plik jest niekompletny. Spróbuj ponownie, aby oglądać dalej.</translation>
    </message>
    <message>
        <source>The stream stopped before it reached %1 of %2. The connection may have dropped or the file may be incomplete. Try again to continue watching.</source>
        <translation>Strumień zatrzymał się, zanim dotarł do %1 z %2. Połączenie mogło zostać przerwane albo plik jest niekompletny. Spróbuj ponownie, aby oglądać dalej.</translation>
    </message>
    <message>
        <source>Can&apos;t continue where you left off</source>
        <translation>Nie można wznowić od miejsca, w którym skończono</translation>
    </message>
    <message>
        <source>This stream cannot jump to %1, so it plays from the start. Your place is kept.</source>
        <translation>Ten strumień nie może przejść do %1, więc jest odtwarzany od początku. Twoje miejsce zostaje zachowane.</translation>
    </message>
</context>
<context>
    <name>player::PlayerActionMenu</name>
    <message>
        <source>Normal</source>
        <translation>Normalna</translation>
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
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Szybkość odtwarzania</translation>
    </message>
    <message>
        <source>Track delay</source>
        <translation>Opóźnienie ścieżki</translation>
    </message>
    <message>
        <source>Video settings</source>
        <translation>Ustawienia obrazu</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Napisy</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
</context>
<context>
    <name>player::PlayerControlBar</name>
    <message>
        <source>Restart stream</source>
        <translation>Uruchom strumień ponownie</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Odtwórz / Wstrzymaj</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>Ścieżki dźwiękowe</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Brak ścieżek dźwiękowych</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Napisy</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Brak napisów</translation>
    </message>
    <message>
        <source>Exit picture in picture</source>
        <translation>Zamknij obraz w obrazie</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation>Obraz w obrazie</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzedni</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następny</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Wycisz / Wyłącz wyciszenie</translation>
    </message>
    <message>
        <source>Cast to device</source>
        <translation>Przesyłaj na urządzenie</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Szybkość odtwarzania</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Informacje o strumieniu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Odcinki</translation>
    </message>
    <message>
        <source>Channel list</source>
        <translation>Lista kanałów</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Przełącz pełny ekran</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>Na żywo</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
</context>
<context>
    <name>player::PlayerEndedOverlay</name>
    <message>
        <source>Finished</source>
        <translation>Zakończono</translation>
    </message>
    <message>
        <source>Would you like to watch it again?</source>
        <translation>Czy chcesz obejrzeć to ponownie?</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Odtwórz ponownie</translation>
    </message>
</context>
<context>
    <name>player::PlayerTrackOverlay</name>
    <message>
        <source>Tracks</source>
        <translation>Ścieżki</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Brak ścieżek dźwiękowych</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Brak napisów</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Napisy</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Ścieżka %1</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Wyłącz</translation>
    </message>
</context>
<context>
    <name>player::ResumeOverlay</name>
    <message>
        <source>Continue watching?</source>
        <translation>Kontynuować oglądanie?</translation>
    </message>
    <message>
        <source>Continue · %1</source>
        <translation>Kontynuuj · %1</translation>
    </message>
    <message>
        <source>You left off at %1.</source>
        <translation>Zatrzymano na %1.</translation>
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
        <translation>%1 godz. %2 min</translation>
    </message>
    <message>
        <source>%1h</source>
        <comment>hours, abbreviated</comment>
        <translation>%1 godz.</translation>
    </message>
</context>
<context>
    <name>player::StreamInfoOverlay</name>
    <message>
        <source>%1 corr · %2 disc</source>
        <translation>%1 uszk. · %2 nieciągł.</translation>
    </message>
    <message>
        <source>v %1 / a %2</source>
        <translation>v %1 / a %2</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Na żywo</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serial</translation>
    </message>
    <message>
        <source>Timeshift</source>
        <translation>Timeshift</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Otwieranie</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Odtwarzanie</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>Buforowanie</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymano</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Zakończono</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Bezczynny</translation>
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
        <translation>%1 kan.</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Informacje o strumieniu</translation>
    </message>
    <message>
        <source>SOURCE URL</source>
        <translation>ADRES URL ŹRÓDŁA</translation>
    </message>
    <message>
        <source>Stream type</source>
        <translation>Typ strumienia</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Proporcje obrazu</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Liczba klatek/s</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Kodek wideo</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Kodek audio</translation>
    </message>
    <message>
        <source>Channels</source>
        <comment>audio channels of the stream</comment>
        <translation>Kanały</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Częstotliwość próbkowania</translation>
    </message>
    <message>
        <source>Input bitrate</source>
        <translation>Przepływność wejściowa</translation>
    </message>
    <message>
        <source>Demux bitrate</source>
        <translation>Przepływność demultipleksera</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>Bufor</translation>
    </message>
    <message>
        <source>Dropped frames</source>
        <translation>Pominięte klatki</translation>
    </message>
    <message>
        <source>Displayed frames</source>
        <translation>Wyświetlone klatki</translation>
    </message>
    <message>
        <source>Lost audio buffers</source>
        <translation>Utracone bufory audio</translation>
    </message>
    <message>
        <source>Stream health</source>
        <translation>Kondycja strumienia</translation>
    </message>
    <message>
        <source>Decoded</source>
        <translation>Zdekodowano</translation>
    </message>
    <message>
        <source>Data read</source>
        <translation>Odczytane dane</translation>
    </message>
</context>
<context>
    <name>player::VideoSettingsOverlay</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Zapisano</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Save to playlist</source>
        <translation>Zapisz dla listy odtwarzania</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Proporcje</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Usuwanie przeplotu</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Korektor</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Nasycenie</translation>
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
        <translation>Nie można załadować libvlc z %1</translation>
    </message>
    <message>
        <source>libvlc_new returned null</source>
        <translation>libvlc_new zwróciło null</translation>
    </message>
    <message>
        <source>libvlc_media_player_new returned null</source>
        <translation>libvlc_media_player_new zwróciło null</translation>
    </message>
    <message>
        <source>VLC playback error</source>
        <translation>Błąd odtwarzania VLC</translation>
    </message>
</context>
<context>
    <name>playlist</name>
    <message>
        <source>Not a valid M3U playlist (no #EXTM3U or entries)</source>
        <translation>To nie jest prawidłowa lista M3U (brak #EXTM3U i wpisów)</translation>
    </message>
    <message>
        <source>Cannot open file: %1</source>
        <translation>Nie można otworzyć pliku: %1</translation>
    </message>
</context>
<context>
    <name>storage</name>
    <message>
        <source>Uncategorized</source>
        <translation>Bez kategorii</translation>
    </message>
</context>
<context>
    <name>storage::SyncWorker</name>
    <message>
        <source>Clearing old cache</source>
        <translation>Czyszczenie starej pamięci podręcznej</translation>
    </message>
    <message>
        <source>Saving categories</source>
        <translation>Zapisywanie kategorii</translation>
    </message>
    <message>
        <source>Saving channels</source>
        <translation>Zapisywanie kanałów</translation>
    </message>
</context>
<context>
    <name>theme::scheme</name>
    <message>
        <source>Coral</source>
        <translation>Koralowy</translation>
    </message>
    <message>
        <source>Saffron</source>
        <translation>Szafranowy</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Fioletowy</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indygo</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Karmazynowy</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Różany</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Różowy</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuksja</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Morski</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyjan</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Błękitny</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limonkowy</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Bursztynowy</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>Łupkowy</translation>
    </message>
</context>
<context>
    <name>xui::AccountView</name>
    <message>
        <source>General info</source>
        <translation>Informacje ogólne</translation>
    </message>
    <message>
        <source>EPG settings</source>
        <translation>Ustawienia EPG</translation>
    </message>
    <message>
        <source>Playlist settings</source>
        <translation>Ustawienia listy odtwarzania</translation>
    </message>
    <message>
        <source>Player settings</source>
        <translation>Ustawienia odtwarzacza</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Połączenia</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Dostosuj</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Proszę czekać...</translation>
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
        <translation>Trwa aktualizacja listy odtwarzania</translation>
    </message>
</context>
<context>
    <name>xui::CategoryBrowserView</name>
    <message>
        <source>Live</source>
        <translation>Na żywo</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filmy</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Seriale</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanały</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Search in category</source>
        <translation>Szukaj w kategorii</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Wszystkie kanały</translation>
    </message>
    <message>
        <source>All Movies</source>
        <translation>Wszystkie filmy</translation>
    </message>
    <message>
        <source>All Series</source>
        <translation>Wszystkie seriale</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Nieprawidłowe hasło</translation>
    </message>
    <message>
        <source>Lock category</source>
        <translation>Zablokuj kategorię</translation>
    </message>
    <message>
        <source>Unlock category</source>
        <translation>Odblokuj kategorię</translation>
    </message>
    <message>
        <source>Hide category</source>
        <translation>Ukryj kategorię</translation>
    </message>
    <message>
        <source>Parental password required</source>
        <translation>Wymagane hasło rodzicielskie</translation>
    </message>
    <message>
        <source>Set a parental password in Settings, under Parental control, before locking categories.</source>
        <translation>Przed zablokowaniem kategorii ustaw hasło rodzicielskie w Ustawieniach, w sekcji Kontrola rodzicielska.</translation>
    </message>
    <message numerus="yes">
        <source>Search in %Ln categories</source>
        <translation>
            <numerusform>Szukaj w %Ln kategorii</numerusform>
            <numerusform>Szukaj w %Ln kategoriach</numerusform>
            <numerusform>Szukaj w %Ln kategoriach</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::ColorEditor</name>
    <message>
        <source>H</source>
        <comment>hue</comment>
        <translation>H</translation>
    </message>
    <message>
        <source>Hue (degrees)</source>
        <translation>Odcień (stopnie)</translation>
    </message>
    <message>
        <source>S</source>
        <comment>saturation</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>Saturation (%)</source>
        <translation>Nasycenie (%)</translation>
    </message>
    <message>
        <source>B</source>
        <comment>brightness</comment>
        <translation>B</translation>
    </message>
    <message>
        <source>Brightness (%)</source>
        <translation>Jasność (%)</translation>
    </message>
    <message>
        <source>R</source>
        <comment>red</comment>
        <translation>R</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>G</source>
        <comment>green</comment>
        <translation>G</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>B</source>
        <comment>blue</comment>
        <translation>B</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
</context>
<context>
    <name>xui::ColorPickerField</name>
    <message>
        <source>Pick a color</source>
        <translation>Wybierz kolor</translation>
    </message>
</context>
<context>
    <name>xui::ConnectionsPanel</name>
    <message>
        <source>from playlist URL (HTTPS)</source>
        <translation>z adresu URL listy odtwarzania (HTTPS)</translation>
    </message>
    <message>
        <source>from playlist URL</source>
        <translation>z adresu URL listy odtwarzania</translation>
    </message>
    <message>
        <source>from server</source>
        <translation>z serwera</translation>
    </message>
    <message>
        <source>from server (HTTPS)</source>
        <translation>z serwera (HTTPS)</translation>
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
        <translation>Zgodność</translation>
    </message>
    <message>
        <source>Playlist API</source>
        <translation>API listy odtwarzania</translation>
    </message>
    <message>
        <source>Sent when this app contacts your provider, including the playlist download and API calls.</source>
        <translation>Wysyłany, gdy aplikacja łączy się z dostawcą, w tym przy pobieraniu listy odtwarzania i wywołaniach API.</translation>
    </message>
    <message>
        <source>HTTP User-Agent header sent when downloading the playlist and making API calls (live URLs, auth, catalog). Some providers block unknown agents; leave empty to use the app default.</source>
        <translation>Nagłówek HTTP User-Agent wysyłany przy pobieraniu listy odtwarzania i wywołaniach API (adresy URL na żywo, uwierzytelnianie, katalog). Niektórzy dostawcy blokują nieznane agenty; pozostaw puste, aby użyć domyślnego agenta aplikacji.</translation>
    </message>
    <message>
        <source>Give up on a playlist or API request if no data arrives in time.</source>
        <translation>Przerywaj żądanie listy odtwarzania lub API, jeśli dane nie nadejdą na czas.</translation>
    </message>
    <message>
        <source>How long to wait for the first byte from a playlist or API request before treating it as failed. Increase on slow networks; zero uses the built-in default.</source>
        <translation>Jak długo czekać na pierwszy bajt z żądania listy odtwarzania lub API, zanim zostanie uznane za nieudane. Zwiększ w wolnych sieciach; zero oznacza wbudowaną wartość domyślną.</translation>
    </message>
    <message>
        <source>EPG</source>
        <translation>EPG</translation>
    </message>
    <message>
        <source>Sent when downloading the program guide for this playlist.</source>
        <translation>Wysyłany przy pobieraniu przewodnika po programach dla tej listy odtwarzania.</translation>
    </message>
    <message>
        <source>User-Agent for program guide downloads. Only some external XMLTV hosts check this header.</source>
        <translation>User-Agent dla pobierania przewodnika po programach. Tylko niektóre zewnętrzne serwery XMLTV sprawdzają ten nagłówek.</translation>
    </message>
    <message>
        <source>Give up on a guide download if it stalls without data.</source>
        <translation>Przerywaj pobieranie przewodnika, jeśli utknie bez danych.</translation>
    </message>
    <message>
        <source>Same limit for guide downloads, which can be large and slow on busy providers.</source>
        <translation>Ten sam limit dla pobierania przewodnika – plik przewodnika może być duży, a u obciążonych dostawców pobieranie bywa powolne.</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>Sent when fetching channel logos and poster artwork.</source>
        <translation>Wysyłany przy pobieraniu logo kanałów i plakatów.</translation>
    </message>
    <message>
        <source>User-Agent for poster and channel logo requests. Useful when a CDN rejects the default agent.</source>
        <translation>User-Agent dla żądań plakatów i logo kanałów. Przydatny, gdy sieć CDN odrzuca domyślnego agenta.</translation>
    </message>
    <message>
        <source>Give up on an artwork download if it stalls without data.</source>
        <translation>Przerywaj pobieranie grafiki, jeśli utknie bez danych.</translation>
    </message>
    <message>
        <source>Same limit for artwork downloads. Lower values fail faster on dead image links.</source>
        <translation>Ten sam limit dla pobierania grafik. Niższe wartości szybciej kończą się błędem przy niedziałających linkach do obrazów.</translation>
    </message>
    <message>
        <source>Endpoint the player connects to when streaming. The host you entered and the one the API reports can differ, in which case both are valid choices.</source>
        <translation>Punkt końcowy, z którym łączy się odtwarzacz podczas strumieniowania. Wprowadzony host i host zgłaszany przez API mogą się różnić – wtedy oba są prawidłowym wyborem.</translation>
    </message>
    <message>
        <source>MPEG-TS and HLS use the standard /live/ path with the matching extension. Compatibility drops /live/ and the extension, useful when an ISP blocks the /live/ route.</source>
        <translation>MPEG-TS i HLS używają standardowej ścieżki /live/ z odpowiednim rozszerzeniem. Tryb zgodności pomija /live/ i rozszerzenie, co przydaje się, gdy dostawca internetu blokuje ścieżkę /live/.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Przywróć domyślne wartości tych pól, a następnie kliknij Zapisz, aby zastosować</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Niezapisane zmiany · kliknij Zapisz, aby zastosować</translation>
    </message>
    <message>
        <source>Default · %1 s</source>
        <translation>Domyślnie · %1 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Live streaming</source>
        <translation>Strumieniowanie na żywo</translation>
    </message>
    <message>
        <source>User agents</source>
        <translation>Agenty użytkownika</translation>
    </message>
    <message>
        <source>Connection timeouts</source>
        <translation>Limity czasu połączenia</translation>
    </message>
    <message>
        <source>Stream host</source>
        <translation>Host strumieni</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Pokaż informacje</translation>
    </message>
    <message>
        <source>Some providers expose a different host for streams than the API server you logged into. Pick the endpoint that actually plays for you. Changing host only affects live streams, not catalog sync.</source>
        <translation>Niektórzy dostawcy udostępniają dla strumieni inny host niż serwer API, na którym się zalogowano. Wybierz punkt końcowy, który faktycznie działa. Zmiana hosta dotyczy tylko strumieni na żywo, a nie synchronizacji katalogu.</translation>
    </message>
    <message>
        <source>Stream format</source>
        <translation>Format strumienia</translation>
    </message>
    <message>
        <source>Leave empty to use the default.</source>
        <translation>Pozostaw puste, aby użyć wartości domyślnej.</translation>
    </message>
    <message>
        <source>(no endpoint available)</source>
        <translation>(brak dostępnego punktu końcowego)</translation>
    </message>
    <message>
        <source>Could not save: the settings file cannot be written.</source>
        <translation>Nie można zapisać: pliku ustawień nie da się zapisać.</translation>
    </message>
</context>
<context>
    <name>xui::CustomizePanel</name>
    <message>
        <source>Search result limit</source>
        <translation>Limit wyników wyszukiwania</translation>
    </message>
    <message>
        <source>How many matches each category shows for a search.</source>
        <translation>Ile wyników wyświetla każda kategoria podczas wyszukiwania.</translation>
    </message>
    <message>
        <source>Caps how many results appear per category (Live, Movies, Series) when you search. Higher values or Unlimited can slow searches on very large playlists. Takes effect on your next search.</source>
        <translation>Ogranicza liczbę wyników w każdej kategorii (Na żywo, Filmy, Seriale) podczas wyszukiwania. Wyższe wartości lub Bez limitu mogą spowalniać wyszukiwanie w bardzo dużych listach odtwarzania. Zmiana obowiązuje od następnego wyszukiwania.</translation>
    </message>
    <message>
        <source>Confirm before closing the player</source>
        <translation>Potwierdzaj zamknięcie odtwarzacza</translation>
    </message>
    <message>
        <source>Ask before stopping a stream you are watching.</source>
        <translation>Pytaj przed zatrzymaniem oglądanego strumienia.</translation>
    </message>
    <message>
        <source>When on, closing a movie or series while it is playing asks for confirmation first. Turn it off to close right away.</source>
        <translation>Gdy ta opcja jest włączona, zamknięcie odtwarzanego filmu lub serialu wymaga potwierdzenia. Wyłącz ją, aby zamykać od razu.</translation>
    </message>
    <message>
        <source>Auto play next episode</source>
        <translation>Automatycznie odtwarzaj następny odcinek</translation>
    </message>
    <message>
        <source>Jump to the next episode automatically as the current one ends.</source>
        <translation>Automatycznie przechodź do następnego odcinka po zakończeniu bieżącego.</translation>
    </message>
    <message>
        <source>When on, the next episode starts on its own shortly before the current one finishes. Applies to series, not movies or live.</source>
        <translation>Gdy ta opcja jest włączona, następny odcinek uruchamia się sam krótko przed zakończeniem bieżącego. Dotyczy seriali, a nie filmów ani telewizji na żywo.</translation>
    </message>
    <message>
        <source>Switch before the end</source>
        <translation>Przełącz przed końcem</translation>
    </message>
    <message>
        <source>How many seconds before the end the next episode takes over.</source>
        <translation>Ile sekund przed końcem ma się rozpocząć następny odcinek.</translation>
    </message>
    <message>
        <source>The next episode takes over this many seconds before the current one ends, so there is no gap between them.</source>
        <translation>Następny odcinek rozpoczyna się tyle sekund przed zakończeniem bieżącego, aby nie było przerwy między nimi.</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Pokaż informacje</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Przywróć domyślne wartości tych pól, a następnie kliknij Zapisz, aby zastosować</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Niezapisane zmiany · kliknij Zapisz, aby zastosować</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Wyszukiwanie</translation>
    </message>
    <message>
        <source>Dialogs</source>
        <translation>Okna dialogowe</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Odtwarzanie</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Bez limitu</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message numerus="yes">
        <source>%n results</source>
        <translation>
            <numerusform>%n wynik</numerusform>
            <numerusform>%n wyniki</numerusform>
            <numerusform>%n wyników</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not save: the settings file cannot be written.</source>
        <translation>Nie można zapisać: pliku ustawień nie da się zapisać.</translation>
    </message>
</context>
<context>
    <name>xui::DetailMovieInfoPanel</name>
    <message>
        <source>Cast: %1</source>
        <translation>Obsada: %1</translation>
    </message>
    <message>
        <source>Director: %1</source>
        <translation>Reżyseria: %1</translation>
    </message>
</context>
<context>
    <name>xui::DetailPage</name>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>Zamknij odtwarzacz</translation>
    </message>
    <message>
        <source>This will stop the stream you&apos;re watching. Are you sure?</source>
        <translation>Spowoduje to zatrzymanie oglądanego strumienia. Czy na pewno?</translation>
    </message>
    <message>
        <source>Keep watching</source>
        <translation>Oglądaj dalej</translation>
    </message>
    <message>
        <source>Sleep timer · stops in %1</source>
        <translation>Wyłącznik czasowy · zatrzymanie za %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Wyłącznik czasowy</translation>
    </message>
    <message>
        <source>Could not build a URL for &quot;%1&quot;.</source>
        <translation>Nie można utworzyć adresu URL dla „%1”.</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Getting information</source>
        <translation>Pobieranie informacji</translation>
    </message>
    <message>
        <source>Watch Trailer</source>
        <translation>Obejrzyj zwiastun</translation>
    </message>
    <message>
        <source>Clear watch history</source>
        <translation>Wyczyść historię oglądania</translation>
    </message>
    <message>
        <source>Scene preview</source>
        <translation>Podgląd scen</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Informacje o strumieniu</translation>
    </message>
    <message>
        <source>Movie details cannot be loaded right now.</source>
        <translation>Nie można teraz wczytać szczegółów filmu.</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>Brak połączenia.</translation>
    </message>
    <message>
        <source>Series details cannot be loaded right now.</source>
        <translation>Nie można teraz wczytać szczegółów serialu.</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot; from your favorites.</source>
        <translation>Nie można usunąć „%1” z ulubionych.</translation>
    </message>
    <message>
        <source>Could not add &quot;%1&quot; to your favorites.</source>
        <translation>Nie można dodać „%1” do ulubionych.</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Zakończono</translation>
    </message>
    <message>
        <source>Forget your resume positions for every episode of &quot;%1&quot;? This cannot be undone.</source>
        <translation>Zapomnieć pozycje wznowienia wszystkich odcinków „%1”? Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>Forget your resume position for &quot;%1&quot;? This cannot be undone.</source>
        <translation>Zapomnieć pozycję wznowienia dla „%1”? Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Watch history cleared.</source>
        <translation>Wyczyszczono historię oglądania.</translation>
    </message>
    <message>
        <source>Playback stopped</source>
        <translation>Odtwarzanie zatrzymane</translation>
    </message>
    <message>
        <source>Your stream was stopped by the sleep timer.</source>
        <translation>Strumień został zatrzymany przez wyłącznik czasowy.</translation>
    </message>
</context>
<context>
    <name>xui::DetailSeriesInfoPanel</name>
    <message>
        <source>%1 min/ep</source>
        <translation>%1 min/odc.</translation>
    </message>
    <message>
        <source>Cast: %1</source>
        <translation>Obsada: %1</translation>
    </message>
    <message>
        <source>Director: %1</source>
        <translation>Reżyseria: %1</translation>
    </message>
</context>
<context>
    <name>xui::DetailSeriesPanel</name>
    <message>
        <source>Episode · %1</source>
        <translation>Odcinek · %1</translation>
    </message>
</context>
<context>
    <name>xui::DialogHeader</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>xui::EpgGuideDrawer</name>
    <message>
        <source>This channel has no EPG identifier, so no programme data is available.</source>
        <translation>Ten kanał nie ma identyfikatora EPG, więc dane programu są niedostępne.</translation>
    </message>
    <message>
        <source>Programme guide isn&apos;t available yet. Try again in a moment.</source>
        <translation>Przewodnik po programach nie jest jeszcze dostępny. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>No programmes for this day.</source>
        <translation>Brak programów w tym dniu.</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanał</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Jutro</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Wczoraj</translation>
    </message>
    <message>
        <source>ddd, MMM d</source>
        <translation>ddd, d MMM</translation>
    </message>
    <message>
        <source>PROGRAM GUIDE</source>
        <translation>PRZEWODNIK PO PROGRAMACH</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>xui::EpgNowNextStrip</name>
    <message>
        <source>Next</source>
        <comment>the programme that follows the one on air, not a button to go on</comment>
        <translation>Następnie</translation>
    </message>
</context>
<context>
    <name>xui::EpgSettingsPanel</name>
    <message>
        <source>Manual refresh</source>
        <translation>Ręczne odświeżanie</translation>
    </message>
    <message>
        <source>Force re-download now.</source>
        <translation>Wymuś ponowne pobranie teraz.</translation>
    </message>
    <message>
        <source>Force the player to re-download the program guide for this playlist, even if the cache hasn&apos;t expired yet.</source>
        <translation>Wymusza ponowne pobranie przewodnika po programach dla tej listy odtwarzania, nawet jeśli pamięć podręczna jeszcze nie wygasła.</translation>
    </message>
    <message>
        <source>Enable EPG fetching</source>
        <translation>Włącz pobieranie EPG</translation>
    </message>
    <message>
        <source>Download program guide data for this playlist.</source>
        <translation>Pobieraj dane przewodnika po programach dla tej listy odtwarzania.</translation>
    </message>
    <message>
        <source>Master switch for this playlist. When off the app stops downloading new program guide data but keeps anything already cached.</source>
        <translation>Główny przełącznik dla tej listy odtwarzania. Gdy jest wyłączony, aplikacja przestaje pobierać nowe dane przewodnika po programach, ale zachowuje dane zapisane w pamięci podręcznej.</translation>
    </message>
    <message>
        <source>EPG source</source>
        <translation>Źródło EPG</translation>
    </message>
    <message>
        <source>Where this playlist&apos;s program guide comes from.</source>
        <translation>Skąd pochodzi przewodnik po programach tej listy odtwarzania.</translation>
    </message>
    <message>
        <source>Provider EPG uses the guide served by your provider. XMLTV URL downloads guide data from a separate file you specify. Changing the source discards stale cache on the next refresh.</source>
        <translation>EPG dostawcy korzysta z przewodnika udostępnianego przez dostawcę. Adres URL XMLTV pobiera dane przewodnika z osobnego, wskazanego pliku. Zmiana źródła powoduje odrzucenie nieaktualnej pamięci podręcznej przy następnym odświeżeniu.</translation>
    </message>
    <message>
        <source>Used when source is XMLTV URL.</source>
        <translation>Używany, gdy źródłem jest adres URL XMLTV.</translation>
    </message>
    <message>
        <source>Refresh interval</source>
        <translation>Interwał odświeżania</translation>
    </message>
    <message>
        <source>How often this device redownloads the guide.</source>
        <translation>Jak często to urządzenie ponownie pobiera przewodnik.</translation>
    </message>
    <message>
        <source>Minimum wait before this device automatically re-downloads the program guide in the background. Manual refresh can always fetch sooner.</source>
        <translation>Minimalny czas oczekiwania, zanim to urządzenie automatycznie ponownie pobierze przewodnik po programach w tle. Ręczne odświeżenie zawsze może pobrać dane wcześniej.</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Przesunięcie czasu</translation>
    </message>
    <message>
        <source>Offset every programme time by this many hours.</source>
        <translation>Przesuwaj godziny wszystkich programów o podaną liczbę godzin.</translation>
    </message>
    <message>
        <source>Shifts every programme start and end time by the chosen offset. Use when guide times are consistently early or late compared to what actually airs.</source>
        <translation>Przesuwa godziny rozpoczęcia i zakończenia wszystkich programów o wybraną wartość. Użyj, gdy godziny w przewodniku są stale wcześniejsze lub późniejsze niż faktyczna emisja.</translation>
    </message>
    <message>
        <source>Show now-playing on channel cards</source>
        <translation>Pokazuj bieżący program na kartach kanałów</translation>
    </message>
    <message>
        <source>Current programme under each title.</source>
        <translation>Bieżący program pod każdym tytułem.</translation>
    </message>
    <message>
        <source>Display the current programme name and a thin progress bar under each live channel&apos;s title.</source>
        <translation>Wyświetla nazwę bieżącego programu i cienki pasek postępu pod tytułem każdego kanału na żywo.</translation>
    </message>
    <message>
        <source>EPG time display</source>
        <translation>Wyświetlanie czasu EPG</translation>
    </message>
    <message>
        <source>Timezone for programme times.</source>
        <translation>Strefa czasowa godzin programów.</translation>
    </message>
    <message>
        <source>Auto follows your system&apos;s timezone. Override only if the provider publishes times in a fixed timezone that differs from yours.</source>
        <translation>Tryb Auto korzysta ze strefy czasowej systemu. Zmień tylko wtedy, gdy dostawca publikuje godziny w stałej strefie czasowej innej niż Twoja.</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Pokaż informacje</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualizacje</translation>
    </message>
    <message>
        <source>Program guide</source>
        <translation>Przewodnik po programach</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Wyświetlanie</translation>
    </message>
    <message>
        <source>Last update</source>
        <translation>Ostatnia aktualizacja</translation>
    </message>
    <message>
        <source>Next update</source>
        <translation>Następna aktualizacja</translation>
    </message>
    <message>
        <source>Cached</source>
        <translation>W pamięci podręcznej</translation>
    </message>
    <message>
        <source>Provider EPG</source>
        <translation>EPG dostawcy</translation>
    </message>
    <message>
        <source>XMLTV URL</source>
        <translation>Adres URL XMLTV</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Przywróć domyślne wartości tych pól, a następnie kliknij Zapisz, aby zastosować</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Niezapisane zmiany · kliknij Zapisz, aby zastosować</translation>
    </message>
    <message>
        <source>Custom XMLTV URL</source>
        <translation>Własny adres URL XMLTV</translation>
    </message>
    <message>
        <source>Provider EPG URL</source>
        <translation>Adres URL EPG dostawcy</translation>
    </message>
    <message>
        <source>https://guide.example.com/epg.xml</source>
        <translation>https://guide.example.com/epg.xml</translation>
    </message>
    <message>
        <source>Supported formats: .xml, .xml.gz, .gz</source>
        <translation>Obsługiwane formaty: .xml, .xml.gz, .gz</translation>
    </message>
    <message>
        <source>Read-only, provided by your provider.</source>
        <translation>Tylko do odczytu, udostępniany przez dostawcę.</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Anulowano</translation>
    </message>
    <message>
        <source>Downloading…  ·  %1 MB</source>
        <translation>Pobieranie…  ·  %1 MB</translation>
    </message>
    <message>
        <source>Downloading… %1%  ·  %2 / %3 MB</source>
        <translation>Pobieranie… %1%  ·  %2 / %3 MB</translation>
    </message>
    <message>
        <source>Saving programmes…</source>
        <translation>Zapisywanie programów…</translation>
    </message>
    <message>
        <source>Writing… %1%  ·  %2 / %3 programmes</source>
        <translation>Zapisywanie… %1%  ·  %2 / %3 programów</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Odśwież teraz</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Pobieranie…</translation>
    </message>
    <message>
        <source>Cache sync disabled</source>
        <translation>Synchronizacja pamięci podręcznej wyłączona</translation>
    </message>
    <message>
        <source>Waiting for an EPG source</source>
        <translation>Oczekiwanie na źródło EPG</translation>
    </message>
    <message>
        <source>Writing to local cache…</source>
        <translation>Zapisywanie w lokalnej pamięci podręcznej…</translation>
    </message>
    <message>
        <source>Last sync failed · retrying in %1s</source>
        <translation>Ostatnia synchronizacja nie powiodła się · ponowna próba za %1 s</translation>
    </message>
    <message>
        <source>Downloading guide data…</source>
        <translation>Pobieranie danych przewodnika…</translation>
    </message>
    <message>
        <source>Cache up to date</source>
        <translation>Pamięć podręczna aktualna</translation>
    </message>
    <message>
        <source>Updating now…</source>
        <translation>Trwa aktualizacja…</translation>
    </message>
    <message>
        <source>Not downloaded yet</source>
        <translation>Jeszcze nie pobrano</translation>
    </message>
    <message>
        <source>Device clock: %1  (%2)</source>
        <translation>Zegar urządzenia: %1  (%2)</translation>
    </message>
    <message>
        <source>%1 ch  /  %2 pg</source>
        <comment>counts of the stored guide: channels and programmes; spell out or shorten so the two cannot be confused</comment>
        <translation>%1 kanałów  /  %2 audycji</translation>
    </message>
    <message>
        <source>Due now · %1</source>
        <comment>the next guide update is overdue; %1 is when it was due</comment>
        <translation>Zaległa · %1</translation>
    </message>
    <message>
        <source>Could not save: the settings file cannot be written.</source>
        <translation>Nie można zapisać: pliku ustawień nie da się zapisać.</translation>
    </message>
    <message>
        <source>Last sync failed · next try %1</source>
        <translation>Ostatnia synchronizacja nie powiodła się · następna próba %1</translation>
    </message>
</context>
<context>
    <name>xui::FavoriteButton</name>
    <message>
        <source>Saved</source>
        <translation>W ulubionych</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Do ulubionych</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Usuń z ulubionych</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Dodaj do ulubionych</translation>
    </message>
</context>
<context>
    <name>xui::FavoritesView</name>
    <message>
        <source>No favorites yet</source>
        <translation>Brak ulubionych</translation>
    </message>
    <message>
        <source>Tap the heart on a channel, movie, or series to save it here.</source>
        <translation>Kliknij serce przy kanale, filmie lub serialu, aby zapisać go tutaj.</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot; from your favorites.</source>
        <translation>Nie można usunąć „%1” z ulubionych.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>1 favorite could not be removed.</source>
        <translation>Nie można usunąć 1 pozycji z ulubionych.</translation>
    </message>
    <message numerus="yes">
        <source>%n favorites could not be removed.</source>
        <translation>
            <numerusform>Nie można usunąć %n pozycji z ulubionych.</numerusform>
            <numerusform>Nie można usunąć %n pozycji z ulubionych.</numerusform>
            <numerusform>Nie można usunąć %n pozycji z ulubionych.</numerusform>
        </translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>NA ŻYWO</translation>
    </message>
    <message>
        <source>CHANNELS</source>
        <translation>KANAŁY</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILMY</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SERIALE</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message>
        <source>Clear live channels?</source>
        <translation>Wyczyścić ulubione kanały na żywo?</translation>
    </message>
    <message>
        <source>Clear channels?</source>
        <translation>Wyczyścić ulubione kanały?</translation>
    </message>
    <message>
        <source>Clear movies?</source>
        <translation>Wyczyścić ulubione filmy?</translation>
    </message>
    <message>
        <source>Clear series?</source>
        <translation>Wyczyścić ulubione seriale?</translation>
    </message>
    <message>
        <source>This will remove all your saved live channel favorites. This cannot be undone.</source>
        <translation>Spowoduje to usunięcie wszystkich ulubionych kanałów na żywo. Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>This will remove all your saved channel favorites. This cannot be undone.</source>
        <translation>Spowoduje to usunięcie wszystkich ulubionych kanałów. Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>This will remove all your saved movie favorites. This cannot be undone.</source>
        <translation>Spowoduje to usunięcie wszystkich ulubionych filmów. Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>This will remove all your saved series favorites. This cannot be undone.</source>
        <translation>Spowoduje to usunięcie wszystkich ulubionych seriali. Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>1 favorite</source>
        <translation>1 ulubiony</translation>
    </message>
    <message numerus="yes">
        <source>%n favorites</source>
        <translation>
            <numerusform>%n ulubiony</numerusform>
            <numerusform>%n ulubione</numerusform>
            <numerusform>%n ulubionych</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::GeneralInfoPanel</name>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Subscription expires</source>
        <translation>Subskrypcja wygasa</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Utworzono</translation>
    </message>
    <message>
        <source>Trial account</source>
        <translation>Konto próbne</translation>
    </message>
    <message>
        <source>Max connections</source>
        <translation>Maks. liczba połączeń</translation>
    </message>
    <message>
        <source>Allowed formats</source>
        <translation>Dozwolone formaty</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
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
        <translation>Strefa czasowa</translation>
    </message>
    <message>
        <source>Server time</source>
        <translation>Czas serwera</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serwer</translation>
    </message>
    <message>
        <source>Provider message</source>
        <translation>Komunikat dostawcy</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Ukryj hasło</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Pokaż hasło</translation>
    </message>
    <message>
        <source>M3U playlist</source>
        <translation>Lista odtwarzania M3U</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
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
        <translation>Ocena: najwyższa</translation>
    </message>
    <message>
        <source>Rating: low</source>
        <translation>Ocena: najniższa</translation>
    </message>
    <message>
        <source>Recently added</source>
        <translation>Ostatnio dodane</translation>
    </message>
    <message>
        <source>Oldest added</source>
        <translation>Najdawniej dodane</translation>
    </message>
    <message>
        <source>No movies</source>
        <translation>Brak filmów</translation>
    </message>
    <message>
        <source>No series</source>
        <translation>Brak seriali</translation>
    </message>
    <message>
        <source>This playlist has no movies.</source>
        <translation>Ta lista odtwarzania nie zawiera filmów.</translation>
    </message>
    <message>
        <source>This playlist has no series.</source>
        <translation>Ta lista odtwarzania nie zawiera seriali.</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filmy</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Seriale</translation>
    </message>
    <message numerus="yes">
        <source>Search in %n movies</source>
        <translation>
            <numerusform>Szukaj wśród %n filmu</numerusform>
            <numerusform>Szukaj wśród %n filmów</numerusform>
            <numerusform>Szukaj wśród %n filmów</numerusform>
        </translation>
    </message>
    <message>
        <source>Search in movies</source>
        <translation>Szukaj wśród filmów</translation>
    </message>
    <message numerus="yes">
        <source>Search in %n series</source>
        <translation>
            <numerusform>Szukaj wśród %n serialu</numerusform>
            <numerusform>Szukaj wśród %n seriali</numerusform>
            <numerusform>Szukaj wśród %n seriali</numerusform>
        </translation>
    </message>
    <message>
        <source>Search in series</source>
        <translation>Szukaj wśród seriali</translation>
    </message>
</context>
<context>
    <name>xui::HCarousel</name>
    <message>
        <source>Scroll left</source>
        <translation>Przewiń w lewo</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Przewiń w prawo</translation>
    </message>
</context>
<context>
    <name>xui::HiddenCategoriesPanel</name>
    <message>
        <source>%1/%2 categories</source>
        <translation>Kategorie: %1/%2</translation>
    </message>
    <message>
        <source>No categories</source>
        <translation>Brak kategorii</translation>
    </message>
    <message>
        <source>This playlist has no Live, Movies, or Series categories to manage yet.</source>
        <translation>Ta lista odtwarzania nie ma jeszcze kategorii na żywo, filmów ani seriali do zarządzania.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>NA ŻYWO</translation>
    </message>
    <message>
        <source>CATEGORIES</source>
        <translation>KATEGORIE</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILMY</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SERIALE</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Pokaż wszystkie</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Ukryj wszystkie</translation>
    </message>
</context>
<context>
    <name>xui::KeyValueEditor</name>
    <message>
        <source>Add parameter</source>
        <translation>Dodaj parametr</translation>
    </message>
    <message>
        <source>key</source>
        <translation>klucz</translation>
    </message>
    <message>
        <source>value</source>
        <translation>wartość</translation>
    </message>
    <message>
        <source>Remove parameter</source>
        <translation>Usuń parametr</translation>
    </message>
</context>
<context>
    <name>xui::LegacyImportDialog</name>
    <message>
        <source>Import from Korvix</source>
        <translation>Importuj z Korvix</translation>
    </message>
    <message>
        <source>We found these accounts from your previous app. Choose which ones to add to your library.</source>
        <translation>Znaleziono te konta z poprzedniej aplikacji. Wybierz, które dodać do biblioteki.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Dodawanie...</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Dodano</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>xui::LiveChannelDelegate</name>
    <message>
        <source>Direct source (external link)</source>
        <translation>Bezpośrednie źródło (link zewnętrzny)</translation>
    </message>
</context>
<context>
    <name>xui::LiveChannelOverlay</name>
    <message>
        <source>Categories</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanały</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Previous category</source>
        <translation>Poprzednia kategoria</translation>
    </message>
    <message>
        <source>Next category</source>
        <translation>Następna kategoria</translation>
    </message>
    <message>
        <source>Browse categories</source>
        <translation>Przeglądaj kategorie</translation>
    </message>
</context>
<context>
    <name>xui::LivePane</name>
    <message>
        <source>Search live channels</source>
        <translation>Szukaj kanałów na żywo</translation>
    </message>
    <message>
        <source>No live channels</source>
        <translation>Brak kanałów na żywo</translation>
    </message>
    <message>
        <source>This playlist has no live channels.</source>
        <translation>Ta lista odtwarzania nie zawiera kanałów na żywo.</translation>
    </message>
    <message>
        <source>Program guide</source>
        <translation>Przewodnik po programach</translation>
    </message>
    <message>
        <source>Catch-up</source>
        <translation>Archiwum</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Wybierz kanał</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Play in Multi Screen</source>
        <translation>Odtwórz w widoku Wiele ekranów</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Informacje o strumieniu</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Usuń z ulubionych</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Dodaj do ulubionych</translation>
    </message>
    <message>
        <source>Sleep timer · stops in %1</source>
        <translation>Wyłącznik czasowy · zatrzymanie za %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Wyłącznik czasowy</translation>
    </message>
    <message>
        <source>Stream stopped</source>
        <translation>Strumień zatrzymany</translation>
    </message>
    <message>
        <source>Your stream was stopped by the sleep timer.</source>
        <translation>Strumień został zatrzymany przez wyłącznik czasowy.</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot; from your favorites.</source>
        <translation>Nie można usunąć „%1” z ulubionych.</translation>
    </message>
    <message>
        <source>Could not add &quot;%1&quot; to your favorites.</source>
        <translation>Nie można dodać „%1” do ulubionych.</translation>
    </message>
    <message numerus="yes">
        <source>Search in %n live channels</source>
        <translation>
            <numerusform>Szukaj wśród %n kanału na żywo</numerusform>
            <numerusform>Szukaj wśród %n kanałów na żywo</numerusform>
            <numerusform>Szukaj wśród %n kanałów na żywo</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::LogsDialog</name>
    <message>
        <source>Debug</source>
        <translation>Debugowanie</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Application Logs</source>
        <translation>Dzienniki aplikacji</translation>
    </message>
    <message>
        <source>Search logs</source>
        <translation>Szukaj w dziennikach</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Kopiuj wszystko</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message numerus="yes">
        <source>%n new logs</source>
        <translation>
            <numerusform>%n nowy wpis dziennika</numerusform>
            <numerusform>%n nowe wpisy dziennika</numerusform>
            <numerusform>%n nowych wpisów dziennika</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Skopiowano do schowka</translation>
    </message>
    <message>
        <source>Save Logs</source>
        <translation>Zapisz dzienniki</translation>
    </message>
    <message>
        <source>Log files (*.log);;Text files (*.txt);;All files (*)</source>
        <translation>Pliki dziennika (*.log);;Pliki tekstowe (*.txt);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>The logs could not be saved.</source>
        <translation>Nie można zapisać dzienników.</translation>
    </message>
</context>
<context>
    <name>xui::M3uGeneratorDialog</name>
    <message>
        <source>Enter the server URL.</source>
        <translation>Wprowadź adres URL serwera.</translation>
    </message>
    <message>
        <source>Enter the username.</source>
        <translation>Wprowadź nazwę użytkownika.</translation>
    </message>
    <message>
        <source>Enter the password.</source>
        <translation>Wprowadź hasło.</translation>
    </message>
    <message>
        <source>The playlist URL would exceed %1 characters.</source>
        <translation>Adres URL listy odtwarzania przekroczyłby %1 znaków.</translation>
    </message>
    <message>
        <source>Generate Playlist URL</source>
        <translation>Generuj adres URL listy odtwarzania</translation>
    </message>
    <message>
        <source>Generate playlist URL</source>
        <translation>Generuj adres URL listy odtwarzania</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>Adres URL serwera</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Sukces</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Type &quot;%1&quot; to confirm</source>
        <translation>Wpisz „%1”, aby potwierdzić</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
</context>
<context>
    <name>xui::ParentalGate</name>
    <message>
        <source>Locked category</source>
        <translation>Zablokowana kategoria</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Hasło rodzicielskie</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Wprowadź hasło</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odblokuj</translation>
    </message>
    <message>
        <source>Enter your parental password to view this category.</source>
        <translation>Wprowadź hasło rodzicielskie, aby wyświetlić tę kategorię.</translation>
    </message>
    <message>
        <source>Enter your parental password to view &apos;%1&apos;.</source>
        <translation>Wprowadź hasło rodzicielskie, aby wyświetlić „%1”.</translation>
    </message>
</context>
<context>
    <name>xui::PlayerSettingsPanel</name>
    <message>
        <source>Smaller</source>
        <translation>Mniejszy</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Mały</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Duży</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Większy</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Cienki</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Gruby</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Słabe</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średnie</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Mocne</translation>
    </message>
    <message>
        <source>Use custom styling</source>
        <translation>Użyj własnego stylu</translation>
    </message>
    <message>
        <source>Override VLC defaults with font, size, color, outline, and background.</source>
        <translation>Zastąp ustawienia domyślne VLC własną czcionką, rozmiarem, kolorem, obrysem i tłem.</translation>
    </message>
    <message>
        <source>Off keeps VLC&apos;s built-in subtitle styling. Turn on only if you want to customize text subtitles (SRT, ASS, etc.). Saved styling applies the next time you start the app.</source>
        <translation>Wyłączenie zachowuje wbudowany styl napisów VLC. Włącz tylko wtedy, gdy chcesz dostosować napisy tekstowe (SRT, ASS itp.). Zapisany styl zostanie zastosowany przy następnym uruchomieniu aplikacji.</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Typeface used for text-based subtitles.</source>
        <translation>Krój pisma używany w napisach tekstowych.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Relative subtitle size on the video.</source>
        <translation>Względny rozmiar napisów na obrazie.</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Kolor tekstu</translation>
    </message>
    <message>
        <source>Foreground color for rendered subtitle text.</source>
        <translation>Kolor pierwszego planu renderowanego tekstu napisów.</translation>
    </message>
    <message>
        <source>Text outline</source>
        <translation>Obrys tekstu</translation>
    </message>
    <message>
        <source>Border around letters for readability on bright scenes.</source>
        <translation>Obramowanie liter poprawiające czytelność w jasnych scenach.</translation>
    </message>
    <message>
        <source>Outline color</source>
        <translation>Kolor obrysu</translation>
    </message>
    <message>
        <source>Color of the letter border.</source>
        <translation>Kolor obramowania liter.</translation>
    </message>
    <message>
        <source>Background box</source>
        <translation>Tło napisów</translation>
    </message>
    <message>
        <source>Semi-transparent box behind the subtitle line.</source>
        <translation>Półprzezroczyste tło za wierszem napisów.</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Kolor tła</translation>
    </message>
    <message>
        <source>Fill color when a background box is enabled.</source>
        <translation>Kolor wypełnienia, gdy tło napisów jest włączone.</translation>
    </message>
    <message>
        <source>Per-stream options</source>
        <translation>Opcje dla strumieni</translation>
    </message>
    <message>
        <source>libvlc options applied to every stream this playlist opens, one :key=value per row (leave the value empty for a flag). Takes effect the next time you open a stream, no restart needed.</source>
        <translation>Opcje libvlc stosowane do każdego strumienia otwieranego z tej listy odtwarzania, jedna para :klucz=wartość w wierszu (dla flagi pozostaw wartość pustą). Zmiany obowiązują przy następnym otwarciu strumienia, bez ponownego uruchamiania.</translation>
    </message>
    <message>
        <source>Advanced libVLC media options passed to every stream opened from this playlist. Use one :key=value per line, or a flag name with no value. Wrong values can break playback; restore defaults if unsure.</source>
        <translation>Zaawansowane opcje multimediów libVLC przekazywane do każdego strumienia otwieranego z tej listy odtwarzania. Wpisz jedną parę :klucz=wartość w wierszu lub nazwę flagi bez wartości. Nieprawidłowe wartości mogą uniemożliwić odtwarzanie; w razie wątpliwości przywróć ustawienia domyślne.</translation>
    </message>
    <message>
        <source>Auto-reconnect live streams</source>
        <translation>Automatycznie łącz ponownie strumienie na żywo</translation>
    </message>
    <message>
        <source>When a live stream is interrupted, try to reopen it automatically before showing an error.</source>
        <translation>Gdy strumień na żywo zostanie przerwany, spróbuj automatycznie otworzyć go ponownie przed wyświetleniem błędu.</translation>
    </message>
    <message>
        <source>If the provider drops a live stream, the player reopens the same channel a few times instead of freezing the picture. If every attempt fails, an error is shown so you are not left waiting.</source>
        <translation>Jeśli dostawca przerwie strumień na żywo, odtwarzacz kilka razy ponownie otworzy ten sam kanał zamiast zamrażać obraz. Jeśli wszystkie próby się nie powiodą, zostanie wyświetlony błąd, aby nie trzeba było czekać w nieskończoność.</translation>
    </message>
    <message>
        <source>Reconnect attempts</source>
        <translation>Liczba prób ponownego połączenia</translation>
    </message>
    <message>
        <source>How many times to retry before giving up.</source>
        <translation>Ile razy ponawiać próbę przed rezygnacją.</translation>
    </message>
    <message>
        <source>Delay between attempts</source>
        <translation>Opóźnienie między próbami</translation>
    </message>
    <message>
        <source>How long to wait before each retry.</source>
        <translation>Jak długo czekać przed każdą ponowną próbą.</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Pokaż informacje</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Wymagane ponowne uruchomienie</translation>
    </message>
    <message>
        <source>Subtitle styling changed. The app needs to restart for it to apply in playback. Restart now?</source>
        <translation>Zmieniono styl napisów. Aby zmiana zaczęła obowiązywać podczas odtwarzania, aplikację trzeba uruchomić ponownie. Uruchomić ponownie teraz?</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Uruchom ponownie teraz</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>Please close and reopen the app manually.</source>
        <translation>Zamknij i ponownie otwórz aplikację ręcznie.</translation>
    </message>
    <message>
        <source>Live reconnect settings saved.</source>
        <translation>Zapisano ustawienia ponownego łączenia na żywo.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Domyślna systemowa</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Przywróć domyślne wartości tych pól, a następnie kliknij Zapisz, aby zastosować</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Niezapisane zmiany · kliknij Zapisz, aby zastosować</translation>
    </message>
    <message>
        <source>Custom subtitle appearance</source>
        <translation>Własny wygląd napisów</translation>
    </message>
    <message>
        <source>Playback parameters</source>
        <translation>Parametry odtwarzania</translation>
    </message>
    <message>
        <source>Live reconnect</source>
        <translation>Ponowne łączenie na żywo</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n próba</numerusform>
            <numerusform>%n próby</numerusform>
            <numerusform>%n prób</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Could not save: the settings file cannot be written.</source>
        <translation>Nie można zapisać: pliku ustawień nie da się zapisać.</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistCard</name>
    <message>
        <source>Never synced</source>
        <translation>Nigdy nie synchronizowano</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>Zsynchronizowano przed chwilą</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>Zsynchronizowano %1 min temu</translation>
    </message>
    <message>
        <source>Synced %1 h ago</source>
        <translation>Zsynchronizowano %1 godz. temu</translation>
    </message>
    <message>
        <source>Synced %1 d ago</source>
        <translation>Zsynchronizowano %1 dn. temu</translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation>Zsynchronizowano %1</translation>
    </message>
    <message>
        <source>MMM d, yyyy</source>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Więcej opcji</translation>
    </message>
    <message>
        <source>Password-protected</source>
        <translation>Chroniona hasłem</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>Usuwanie</translation>
    </message>
    <message>
        <source>Opens via provider API</source>
        <translation>Otwierana przez API dostawcy</translation>
    </message>
    <message>
        <source>Opens as a raw M3U playlist</source>
        <translation>Otwierana jako zwykła lista odtwarzania M3U</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>Dodaj notatki</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistCarousel</name>
    <message>
        <source>Scroll left</source>
        <translation>Przewiń w lewo</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Przewiń w prawo</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistDetailPage</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Coś poszło nie tak</translation>
    </message>
    <message>
        <source>Back to playlists</source>
        <translation>Powrót do list odtwarzania</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Show app logs</source>
        <translation>Pokaż dzienniki aplikacji</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Łączenie</translation>
    </message>
    <message>
        <source>Reaching server</source>
        <translation>Łączenie z serwerem</translation>
    </message>
    <message>
        <source>%L1 / %L2  ·  %3%</source>
        <translation>%L1 / %L2  ·  %3%</translation>
    </message>
    <message>
        <source>Parsing %1  ·  %2s</source>
        <translation>Analizowanie %1  ·  %2 s</translation>
    </message>
    <message>
        <source>Playlist updated in the background</source>
        <translation>Lista odtwarzania zaktualizowana w tle</translation>
    </message>
    <message>
        <source>Your playlist is already up to date</source>
        <translation>Lista odtwarzania jest już aktualna</translation>
    </message>
    <message>
        <source>Could not build a URL for &quot;%1&quot;.</source>
        <translation>Nie można utworzyć adresu URL dla „%1”.</translation>
    </message>
    <message>
        <source>Playing &quot;%1&quot; in Multi Screen (%2/%3).</source>
        <translation>Odtwarzanie „%1” w widoku Wiele ekranów (%2/%3).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already playing in Multi Screen.</source>
        <translation>„%1” jest już odtwarzany w widoku Wiele ekranów.</translation>
    </message>
    <message numerus="yes">
        <source>Multi Screen is full (%n streams). Close one there first.</source>
        <translation>
            <numerusform>Widok Wiele ekranów jest pełny (%n strumień). Najpierw zamknij w nim jeden ze strumieni.</numerusform>
            <numerusform>Widok Wiele ekranów jest pełny (%n strumienie). Najpierw zamknij w nim jeden ze strumieni.</numerusform>
            <numerusform>Widok Wiele ekranów jest pełny (%n strumieni). Najpierw zamknij w nim jeden ze strumieni.</numerusform>
        </translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>Telewizja na żywo</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filmy</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Seriale</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanały</translation>
    </message>
    <message>
        <source>Too many changes to list individually (%L1 total).</source>
        <translation>Zbyt wiele zmian, aby wyświetlić je osobno (łącznie %L1).</translation>
    </message>
    <message>
        <source>Playlist updated</source>
        <translation>Zaktualizowano listę odtwarzania</translation>
    </message>
    <message>
        <source>View details</source>
        <translation>Pokaż szczegóły</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message numerus="yes">
        <source>%Ln channels</source>
        <translation>
            <numerusform>%Ln kanał</numerusform>
            <numerusform>%Ln kanały</numerusform>
            <numerusform>%Ln kanałów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln movies</source>
        <translation>
            <numerusform>%Ln film</numerusform>
            <numerusform>%Ln filmy</numerusform>
            <numerusform>%Ln filmów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln series</source>
        <translation>
            <numerusform>%Ln serial</numerusform>
            <numerusform>%Ln seriale</numerusform>
            <numerusform>%Ln seriali</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln categories</source>
        <translation>
            <numerusform>%Ln kategoria</numerusform>
            <numerusform>%Ln kategorie</numerusform>
            <numerusform>%Ln kategorii</numerusform>
        </translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 kanał</translation>
    </message>
    <message>
        <source>1 movie</source>
        <translation>1 film</translation>
    </message>
    <message>
        <source>1 series</source>
        <translation>1 serial</translation>
    </message>
    <message>
        <source>Since the last update, %1 added and %2 removed.</source>
        <translation>Od ostatniej aktualizacji dodano: %1; usunięto: %2.</translation>
    </message>
    <message>
        <source>Since the last update, %1 added.</source>
        <translation>Od ostatniej aktualizacji dodano: %1.</translation>
    </message>
    <message>
        <source>Since the last update, %1 removed.</source>
        <translation>Od ostatniej aktualizacji usunięto: %1.</translation>
    </message>
    <message>
        <source>Updating your “%1” playlist…</source>
        <translation>Aktualizowanie listy „%1”…</translation>
    </message>
    <message>
        <source>%1s</source>
        <comment>the time the sync took, in seconds</comment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Playlist not yet confirmed</source>
        <translation>Lista odtwarzania jeszcze niepotwierdzona</translation>
    </message>
    <message>
        <source>Stored channels kept</source>
        <translation>Zachowano zapisane kanały</translation>
    </message>
    <message>
        <source>The provider refused the second download that confirms the playlist arrived whole, so it opens as it came. A later update confirms or replaces it.</source>
        <translation>Dostawca odrzucił drugie pobranie, które potwierdza, że lista odtwarzania dotarła w całości, więc otwiera się ona w takiej postaci, w jakiej dotarła. Późniejsza aktualizacja ją potwierdzi albo zastąpi.</translation>
    </message>
    <message>
        <source>The provider refused the second download that confirms the playlist arrived whole, so your stored channels were kept. Open the playlist again later to update it.</source>
        <translation>Dostawca odrzucił drugie pobranie, które potwierdza, że lista odtwarzania dotarła w całości, więc zapisane kanały zostały zachowane. Otwórz listę odtwarzania ponownie później, aby ją zaktualizować.</translation>
    </message>
    <message>
        <source>Two downloads of the playlist differed, so it may have been cut off, and your stored channels were kept. Open the playlist again later to update it.</source>
        <translation>Dwa pobrania listy odtwarzania różniły się od siebie, więc mogła ona zostać przerwana, a zapisane kanały zostały zachowane. Otwórz listę odtwarzania ponownie później, aby ją zaktualizować.</translation>
    </message>
    <message>
        <source>The second download, which confirms that the playlist arrived whole, was cut off before the end, so your stored channels were kept. Open the playlist again later to update it.</source>
        <translation>Drugie pobranie, które potwierdza, że lista odtwarzania dotarła w całości, zostało przerwane przed końcem, więc zapisane kanały zostały zachowane. Otwórz listę odtwarzania ponownie później, aby ją zaktualizować.</translation>
    </message>
    <message>
        <source>Playlist not fully updated</source>
        <translation>Nie zaktualizowano w pełni listy odtwarzania</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your change to this playlist</source>
        <translation>Nie udało się zapisać zmiany w tej playliście</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your change to this playlist. Try again in a moment.</source>
        <translation>Nie udało się zapisać zmiany w tej playliście. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>Reload cache</source>
        <translation>Odśwież pamięć podręczną</translation>
    </message>
    <message>
        <source>The playlist changed between the two downloads that confirm it arrived whole, so it opens as it came. A later update confirms or replaces it.</source>
        <translation>Lista odtwarzania zmieniła się między dwoma pobraniami, które potwierdzają, że dotarła w całości, więc otwiera się w takiej postaci, w jakiej dotarła. Późniejsza aktualizacja ją potwierdzi albo zastąpi.</translation>
    </message>
    <message>
        <source>Playlist cache damaged</source>
        <translation>Uszkodzona pamięć podręczna playlisty</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistFormDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Zaktualizowano pomyślnie</translation>
    </message>
    <message>
        <source>Added successfully</source>
        <translation>Dodano pomyślnie</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>Edytuj listę odtwarzania</translation>
    </message>
    <message>
        <source>Add Playlist</source>
        <translation>Dodaj listę odtwarzania</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Nazwa nie może być pusta.</translation>
    </message>
    <message>
        <source>Playlist URL cannot be empty.</source>
        <translation>Adres URL listy odtwarzania nie może być pusty.</translation>
    </message>
    <message>
        <source>Could not update playlist</source>
        <translation>Nie można zaktualizować listy odtwarzania</translation>
    </message>
    <message>
        <source>Could not add playlist</source>
        <translation>Nie można dodać listy odtwarzania</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Aktualizowanie…</translation>
    </message>
    <message>
        <source>Adding…</source>
        <translation>Dodawanie…</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>  Advanced options</source>
        <translation>  Opcje zaawansowane</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>My playlist</source>
        <translation>Moja lista odtwarzania</translation>
    </message>
    <message>
        <source>Playlist URL</source>
        <translation>Adres URL listy odtwarzania</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generuj</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notatki</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcjonalne</translation>
    </message>
    <message>
        <source>Provider API support</source>
        <translation>Obsługa API dostawcy</translation>
    </message>
    <message>
        <source>Enable if your provider supports a playlist API. Disable for plain M3U URLs.</source>
        <translation>Włącz, jeśli dostawca obsługuje API list odtwarzania. Wyłącz dla zwykłych adresów URL M3U.</translation>
    </message>
    <message>
        <source>Lock password</source>
        <translation>Hasło blokady</translation>
    </message>
    <message>
        <source>UI-level extra password, asked when opening this playlist on a native player. Leave empty for no lock.</source>
        <translation>Dodatkowe hasło na poziomie interfejsu, wymagane przy otwieraniu tej listy odtwarzania w natywnym odtwarzaczu. Pozostaw puste, aby nie blokować.</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistMenu</name>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Reload cache</source>
        <translation>Odśwież pamięć podręczną</translation>
    </message>
    <message>
        <source>Delete cache</source>
        <translation>Usuń pamięć podręczną</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>Usuń ustawienia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistNavMenu</name>
    <message>
        <source>Exit playlist</source>
        <translation>Zamknij listę odtwarzania</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistSettingsPanel</name>
    <message>
        <source>Refresh interval</source>
        <translation>Interwał odświeżania</translation>
    </message>
    <message>
        <source>How long the local catalog is considered fresh.</source>
        <translation>Jak długo lokalny katalog jest uznawany za aktualny.</translation>
    </message>
    <message>
        <source>Live channels, movies, and series stay cached on this device for the chosen window. After it elapses, the next playlist open re-fetches from the server.</source>
        <translation>Kanały na żywo, filmy i seriale pozostają w pamięci podręcznej tego urządzenia przez wybrany okres. Po jego upływie następne otwarcie listy odtwarzania ponownie pobiera dane z serwera.</translation>
    </message>
    <message>
        <source>Refresh on every open</source>
        <translation>Odświeżaj przy każdym otwarciu</translation>
    </message>
    <message>
        <source>Always re-fetch when entering this playlist.</source>
        <translation>Zawsze pobieraj ponownie przy otwieraniu tej listy odtwarzania.</translation>
    </message>
    <message>
        <source>Bypasses the cache window. Use it for small playlists where freshness matters more than load time.</source>
        <translation>Pomija okres ważności pamięci podręcznej. Używaj dla małych list odtwarzania, gdy aktualność danych jest ważniejsza niż czas wczytywania.</translation>
    </message>
    <message>
        <source>Update in the background</source>
        <translation>Aktualizuj w tle</translation>
    </message>
    <message>
        <source>Open instantly from cache, then refresh quietly.</source>
        <translation>Otwieraj od razu z pamięci podręcznej, a potem odświeżaj w tle.</translation>
    </message>
    <message>
        <source>When a cache already exists, the playlist opens right away and the catalog updates in the background. A small spinner in the header shows while it runs. Unavailable when &quot;Refresh on every open&quot; is on.</source>
        <translation>Gdy pamięć podręczna już istnieje, lista odtwarzania otwiera się od razu, a katalog aktualizuje się w tle. W tym czasie w nagłówku widoczny jest mały wskaźnik. Niedostępne, gdy włączona jest opcja „Odświeżaj przy każdym otwarciu”.</translation>
    </message>
    <message>
        <source>Continue watching</source>
        <translation>Kontynuowanie oglądania</translation>
    </message>
    <message>
        <source>Remember where you left off in movies and episodes and offer to resume.</source>
        <translation>Zapamiętuj miejsce zatrzymania w filmach i odcinkach i proponuj wznowienie.</translation>
    </message>
    <message>
        <source>When on, this playlist tracks your position in movies and episodes, shows progress bars, and offers to continue. Turning it off clears the saved positions for this playlist.</source>
        <translation>Gdy ta opcja jest włączona, lista odtwarzania zapamiętuje pozycję w filmach i odcinkach, pokazuje paski postępu i proponuje kontynuację. Wyłączenie jej usuwa zapisane pozycje dla tej listy odtwarzania.</translation>
    </message>
    <message>
        <source>Resume positions</source>
        <translation>Pozycje wznowienia</translation>
    </message>
    <message>
        <source>Forget where you left off on every movie and episode in this playlist. Progress bars and the resume prompt reset.</source>
        <translation>Zapomnij miejsce zatrzymania we wszystkich filmach i odcinkach tej listy odtwarzania. Paski postępu i monit o wznowienie zostaną zresetowane.</translation>
    </message>
    <message>
        <source>Clears stored watch progress for this playlist only. Movies and episodes forget where you stopped; the continue prompt and progress bars reset. Does not affect catalog cache or favorites.</source>
        <translation>Usuwa zapisany postęp oglądania tylko dla tej listy odtwarzania. Filmy i odcinki zapominają miejsce zatrzymania; monit o kontynuację i paski postępu zostają zresetowane. Nie wpływa na pamięć podręczną katalogu ani ulubione.</translation>
    </message>
    <message>
        <source>Playlist data</source>
        <translation>Dane listy odtwarzania</translation>
    </message>
    <message>
        <source>Watch history</source>
        <translation>Historia oglądania</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Pokaż informacje</translation>
    </message>
    <message>
        <source>Clear watch history</source>
        <translation>Wyczyść historię oglądania</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Przywróć domyślne wartości tych pól, a następnie kliknij Zapisz, aby zastosować</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Niezapisane zmiany · kliknij Zapisz, aby zastosować</translation>
    </message>
    <message>
        <source>Forget your resume positions for every movie and episode in this playlist? This cannot be undone.</source>
        <translation>Zapomnieć pozycje wznowienia wszystkich filmów i odcinków tej listy odtwarzania? Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Could not clear the watch history. Please try again.</source>
        <translation>Nie można wyczyścić historii oglądania. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Watch history cleared.</source>
        <translation>Wyczyszczono historię oglądania.</translation>
    </message>
    <message>
        <source>Turn off continue watching</source>
        <translation>Wyłącz kontynuowanie oglądania</translation>
    </message>
    <message>
        <source>Stop remembering where you left off and clear the saved positions for every movie and episode in this playlist? This cannot be undone.</source>
        <translation>Przestać zapamiętywać miejsce zatrzymania i usunąć zapisane pozycje wszystkich filmów i odcinków tej listy odtwarzania? Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Continue watching turned off, but the saved positions could not be cleared.</source>
        <translation>Wyłączono kontynuowanie oglądania, ale nie można usunąć zapisanych pozycji.</translation>
    </message>
    <message>
        <source>Continue watching turned off.</source>
        <translation>Wyłączono kontynuowanie oglądania.</translation>
    </message>
    <message>
        <source>Could not save: the settings file cannot be written.</source>
        <translation>Nie można zapisać: pliku ustawień nie da się zapisać.</translation>
    </message>
</context>
<context>
    <name>xui::ReportIssueDialog</name>
    <message>
        <source>Report an Issue</source>
        <translation>Zgłoś problem</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Temat</translation>
    </message>
    <message>
        <source>Brief summary of the issue</source>
        <translation>Krótki opis problemu</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Wiadomość</translation>
    </message>
    <message>
        <source>Describe what happened and the steps to reproduce it.</source>
        <translation>Opisz, co się stało, i podaj kroki pozwalające odtworzyć problem.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Attach app screenshot</source>
        <translation>Dołącz zrzut ekranu aplikacji</translation>
    </message>
    <message>
        <source>Click to preview</source>
        <translation>Kliknij, aby wyświetlić podgląd</translation>
    </message>
    <message>
        <source>Remove screenshot</source>
        <translation>Usuń zrzut ekranu</translation>
    </message>
    <message>
        <source>This form is for app issues only. Reports are sent to %1, not to your playlist provider. Your app.log file is attached to this report to help us investigate.</source>
        <translation>Ten formularz służy tylko do zgłaszania problemów z aplikacją. Zgłoszenia są wysyłane do %1, a nie do dostawcy listy odtwarzania. Plik app.log jest dołączany do zgłoszenia, aby ułatwić nam analizę.</translation>
    </message>
    <message numerus="yes">
        <source>Minimum %n characters</source>
        <translation>
            <numerusform>Minimum %n znak</numerusform>
            <numerusform>Minimum %n znaki</numerusform>
            <numerusform>Minimum %n znaków</numerusform>
        </translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Wysyłanie…</translation>
    </message>
    <message>
        <source>Thanks. Your report has been sent.</source>
        <translation>Dziękujemy. Zgłoszenie zostało wysłane.</translation>
    </message>
    <message>
        <source>Could not send report</source>
        <translation>Nie można wysłać zgłoszenia</translation>
    </message>
</context>
<context>
    <name>xui::ReviewDialog</name>
    <message>
        <source>Your rating</source>
        <translation>Twoja ocena</translation>
    </message>
    <message>
        <source>Your rating (%1/%2)</source>
        <translation>Twoja ocena (%1/%2)</translation>
    </message>
    <message>
        <source>Submitting…</source>
        <translation>Wysyłanie…</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Enjoying Ombrix Player?</source>
        <translation>Podoba Ci się Ombrix Player?</translation>
    </message>
    <message>
        <source>Rate your experience</source>
        <translation>Oceń swoje wrażenia</translation>
    </message>
    <message>
        <source>Your feedback helps us make the app better.</source>
        <translation>Twoja opinia pomaga nam ulepszać aplikację.</translation>
    </message>
    <message>
        <source>Tell us more (optional)</source>
        <translation>Powiedz nam więcej (opcjonalnie)</translation>
    </message>
    <message>
        <source>What do you love, or what could be better?</source>
        <translation>Co Ci się podoba, a co można poprawić?</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nie teraz</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Dziękujemy za opinię.</translation>
    </message>
    <message>
        <source>Couldn&apos;t send feedback</source>
        <translation>Nie można wysłać opinii</translation>
    </message>
</context>
<context>
    <name>xui::SceneCountMenu</name>
    <message>
        <source>Scene preview</source>
        <translation>Podgląd scen</translation>
    </message>
    <message numerus="yes">
        <source>%n scenes</source>
        <translation>
            <numerusform>%n scena</numerusform>
            <numerusform>%n sceny</numerusform>
            <numerusform>%n scen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::ScenePreviewDialog</name>
    <message>
        <source>Scene preview</source>
        <translation>Podgląd scen</translation>
    </message>
    <message>
        <source>Play from %1</source>
        <translation>Odtwórz od %1</translation>
    </message>
    <message>
        <source>Capturing %1 / %2</source>
        <translation>Przechwytywanie %1 / %2</translation>
    </message>
    <message>
        <source>Could not load a preview for this title.</source>
        <translation>Nie można wczytać podglądu dla tego tytułu.</translation>
    </message>
</context>
<context>
    <name>xui::ScreenshotButton</name>
    <message>
        <source>Capture window</source>
        <translation>Zrób zrzut okna</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Zapisano: %1</translation>
    </message>
</context>
<context>
    <name>xui::SearchView</name>
    <message>
        <source>No matches</source>
        <translation>Brak wyników</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot; from your favorites.</source>
        <translation>Nie można usunąć „%1” z ulubionych.</translation>
    </message>
    <message>
        <source>Could not add &quot;%1&quot; to your favorites.</source>
        <translation>Nie można dodać „%1” do ulubionych.</translation>
    </message>
    <message>
        <source>Find a channel</source>
        <translation>Znajdź kanał</translation>
    </message>
    <message>
        <source>Find a movie</source>
        <translation>Znajdź film</translation>
    </message>
    <message>
        <source>Find a series</source>
        <translation>Znajdź serial</translation>
    </message>
    <message>
        <source>Search across Live, Movies, Series</source>
        <translation>Szukaj w kategoriach Na żywo, Filmy i Seriale</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>NA ŻYWO</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILMY</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SERIALE</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message>
        <source>First %1 of many</source>
        <translation>Pierwsze %1 z wielu</translation>
    </message>
    <message>
        <source>%1 more not shown. Keep typing to narrow the search.</source>
        <translation>Nie pokazano kolejnych: %1. Pisz dalej, aby zawęzić wyszukiwanie.</translation>
    </message>
    <message>
        <source>1 result</source>
        <translation>1 wynik</translation>
    </message>
    <message numerus="yes">
        <source>%n results</source>
        <translation>
            <numerusform>%n wynik</numerusform>
            <numerusform>%n wyniki</numerusform>
            <numerusform>%n wyników</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Pamięć podręczna</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Odtwarzanie</translation>
    </message>
    <message>
        <source>Parental control</source>
        <translation>Kontrola rodzicielska</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Pokaż informacje</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Wymagane ponowne uruchomienie</translation>
    </message>
    <message>
        <source>VLC engine settings changed. The app needs to restart for them to take effect. Restart now?</source>
        <translation>Zmieniono ustawienia silnika VLC. Aby zaczęły obowiązywać, aplikację trzeba uruchomić ponownie. Uruchomić ponownie teraz?</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Uruchom ponownie teraz</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>Please close and reopen the app manually.</source>
        <translation>Zamknij i ponownie otwórz aplikację ręcznie.</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplikacja</translation>
    </message>
    <message>
        <source>Image Cache</source>
        <translation>Pamięć podręczna obrazów</translation>
    </message>
    <message>
        <source>Playback engine</source>
        <translation>Silnik odtwarzania</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Kolor akcentu</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Global parameters</source>
        <translation>Parametry globalne</translation>
    </message>
    <message>
        <source>libvlc options passed when the engine starts, one --key=value per row (leave the value empty for a flag). Applies to every playlist after an app restart.</source>
        <translation>Opcje libvlc przekazywane przy uruchamianiu silnika, jedna para --klucz=wartość w wierszu (dla flagi pozostaw wartość pustą). Dotyczą wszystkich list odtwarzania po ponownym uruchomieniu aplikacji.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Reset the list to the stock engine parameters, then Save to apply</source>
        <translation>Przywróć standardowe parametry silnika na liście, a następnie kliknij Zapisz, aby zastosować</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Bieżące hasło</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nowe hasło</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Potwierdź nowe hasło</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączony</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Tylko błędy</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Błędy i ostrzeżenia</translation>
    </message>
    <message>
        <source>Verbose</source>
        <translation>Szczegółowy</translation>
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
        <translation>Ograniczony</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Pełny</translation>
    </message>
    <message>
        <source>Single instance</source>
        <translation>Jedna instancja</translation>
    </message>
    <message>
        <source>Only allow one Ombrix Player window at a time.</source>
        <translation>Zezwalaj tylko na jedno okno Ombrix Player naraz.</translation>
    </message>
    <message>
        <source>When enabled, launching the app again brings the existing window to the front instead of opening a second copy.</source>
        <translation>Gdy ta opcja jest włączona, ponowne uruchomienie aplikacji przenosi istniejące okno na wierzch zamiast otwierać drugą kopię.</translation>
    </message>
    <message>
        <source>Close to tray</source>
        <translation>Zamykaj do zasobnika</translation>
    </message>
    <message>
        <source>Hide to the notification area instead of quitting.</source>
        <translation>Ukrywaj w obszarze powiadomień zamiast kończyć działanie.</translation>
    </message>
    <message>
        <source>When enabled, pressing the X button minimises Ombrix Player to the system tray. Use the tray icon menu to quit fully.</source>
        <translation>Gdy ta opcja jest włączona, kliknięcie przycisku X minimalizuje Ombrix Player do zasobnika systemowego. Aby całkowicie zakończyć działanie, użyj menu ikony w zasobniku.</translation>
    </message>
    <message>
        <source>Confirm before quit</source>
        <translation>Potwierdzaj przed zakończeniem</translation>
    </message>
    <message>
        <source>Ask before closing the app from the dashboard or playlist.</source>
        <translation>Pytaj przed zamknięciem aplikacji z pulpitu lub listy odtwarzania.</translation>
    </message>
    <message>
        <source>Disabled automatically when &apos;Close to tray&apos; is on, since the X button won&apos;t actually quit and confirmation is unnecessary.</source>
        <translation>Wyłączane automatycznie, gdy włączona jest opcja „Zamykaj do zasobnika”, ponieważ przycisk X nie kończy wtedy działania aplikacji i potwierdzenie jest zbędne.</translation>
    </message>
    <message>
        <source>Screenshot button</source>
        <translation>Przycisk zrzutu ekranu</translation>
    </message>
    <message>
        <source>Show a small capture button in the bottom-right corner.</source>
        <translation>Pokazuj mały przycisk przechwytywania w prawym dolnym rogu.</translation>
    </message>
    <message>
        <source>Clicking it hides the button, saves a PNG of the window to Pictures/OmbrixPlayer, then restores the button.</source>
        <translation>Kliknięcie ukrywa przycisk, zapisuje obraz PNG okna w folderze Obrazy/OmbrixPlayer, a następnie przywraca przycisk.</translation>
    </message>
    <message>
        <source>Customization</source>
        <translation>Personalizacja</translation>
    </message>
    <message>
        <source>System theme, recommended window size, and Coral accent color.</source>
        <translation>Motyw systemowy, zalecany rozmiar okna i koralowy kolor akcentu.</translation>
    </message>
    <message>
        <source>Sets theme to System, accent to Coral, and clears saved window size. Changes apply when you press Apply.</source>
        <translation>Ustawia motyw Systemowy i koralowy kolor akcentu oraz usuwa zapisany rozmiar okna. Zmiany zostaną zastosowane po kliknięciu Zastosuj.</translation>
    </message>
    <message>
        <source>Image cache size</source>
        <translation>Rozmiar pamięci podręcznej obrazów</translation>
    </message>
    <message>
        <source>RAM for images.</source>
        <translation>Pamięć RAM na obrazy.</translation>
    </message>
    <message>
        <source>How much RAM to keep images in memory for instant display. Higher = fewer disk reads when revisiting categories.</source>
        <translation>Ile pamięci RAM przeznaczyć na przechowywanie obrazów w celu natychmiastowego wyświetlania. Więcej = mniej odczytów z dysku przy ponownym przeglądaniu kategorii.</translation>
    </message>
    <message>
        <source>Disk cache limit</source>
        <translation>Limit pamięci podręcznej na dysku</translation>
    </message>
    <message>
        <source>Max disk space for images.</source>
        <translation>Maks. miejsce na dysku na obrazy.</translation>
    </message>
    <message>
        <source>Maximum disk space for downloaded images. Oldest files are removed when the limit is reached.</source>
        <translation>Maksymalne miejsce na dysku na pobrane obrazy. Po osiągnięciu limitu usuwane są najstarsze pliki.</translation>
    </message>
    <message>
        <source>Video engine</source>
        <translation>Silnik wideo</translation>
    </message>
    <message>
        <source>Which libVLC generation decodes and renders video.</source>
        <translation>Która generacja libVLC dekoduje i renderuje obraz.</translation>
    </message>
    <message>
        <source>Choose the engine that decodes and renders video. The default suits most setups. Takes effect after the app restarts.</source>
        <translation>Wybierz silnik, który dekoduje i renderuje obraz. Ustawienie domyślne odpowiada większości konfiguracji. Zmiana obowiązuje po ponownym uruchomieniu aplikacji.</translation>
    </message>
    <message>
        <source>Chromecast</source>
        <translation>Chromecast</translation>
    </message>
    <message>
        <source>Discover and stream to Chromecast devices on your network. Subtitles are not supported while casting; audio tracks are.</source>
        <translation>Wykrywaj urządzenia Chromecast w sieci i przesyłaj do nich strumienie. Podczas przesyłania napisy nie są obsługiwane, ale ścieżki dźwiękowe tak.</translation>
    </message>
    <message>
        <source>Casting works only with the VLC 3.0 engine. It is not possible on VLC 2.x, and it is turned off on VLC 4.0 because that build is not yet stable. This is a VLC limitation, not the app; VLC 4.0 support will return with its stable release. Disabled by default and takes effect after the app restarts.</source>
        <translation>Przesyłanie działa tylko z silnikiem VLC 3.0. Nie jest możliwe w VLC 2.x, a w VLC 4.0 jest wyłączone, ponieważ ta wersja nie jest jeszcze stabilna. To ograniczenie VLC, a nie aplikacji; obsługa VLC 4.0 powróci wraz z jego stabilnym wydaniem. Domyślnie wyłączone; zmiana obowiązuje po ponownym uruchomieniu aplikacji.</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>Poziom dziennika</translation>
    </message>
    <message>
        <source>How much detail the player writes to the diagnostics log.</source>
        <translation>Jak szczegółowe informacje odtwarzacz zapisuje w dzienniku diagnostycznym.</translation>
    </message>
    <message>
        <source>Errors and warnings is the default. Verbose captures the full VLC trace for troubleshooting; Off disables player logging. Takes effect on the next channel.</source>
        <translation>Domyślnie ustawiony jest poziom Błędy i ostrzeżenia. Poziom Szczegółowy rejestruje pełny ślad VLC na potrzeby rozwiązywania problemów; Wyłączony wyłącza rejestrowanie zdarzeń odtwarzacza. Zmiana obowiązuje od następnego kanału.</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>Renderer</translation>
    </message>
    <message>
        <source>GPU API used to present decoded video frames.</source>
        <translation>Interfejs API GPU używany do wyświetlania zdekodowanych klatek wideo.</translation>
    </message>
    <message>
        <source>NV12 (8-bit, 4:2:0)</source>
        <translation>NV12 (8-bit, 4:2:0)</translation>
    </message>
    <message>
        <source>Color format</source>
        <translation>Format koloru</translation>
    </message>
    <message>
        <source>Pixel format the decoder delivers frames in.</source>
        <translation>Format pikseli, w którym dekoder dostarcza klatki.</translation>
    </message>
    <message>
        <source>Fixed at NV12 (8-bit 4:2:0). Higher bit depths need a 10-bit display and pipeline.</source>
        <translation>Stały format NV12 (8-bit 4:2:0). Większa głębia bitowa wymaga 10-bitowego wyświetlacza i potoku.</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>Przestrzeń barw</translation>
    </message>
    <message>
        <source>YUV to RGB conversion matrix used by the renderer.</source>
        <translation>Macierz konwersji YUV na RGB używana przez renderer.</translation>
    </message>
    <message>
        <source>Rec. 709 fits most HD content. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU decide. Takes effect on the next channel.</source>
        <translation>Rec. 709 pasuje do większości treści HD. Stosują to tylko silniki 2.2 i 3.0; w 4.0 decyduje GPU. Zmiana obowiązuje od następnego kanału.</translation>
    </message>
    <message>
        <source>Color range</source>
        <translation>Zakres kolorów</translation>
    </message>
    <message>
        <source>How luma and chroma levels map to display values.</source>
        <translation>Sposób mapowania poziomów luminancji i chrominancji na wartości wyświetlania.</translation>
    </message>
    <message>
        <source>Limited (16-235) matches broadcast video. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU decide. Takes effect on the next channel.</source>
        <translation>Ograniczony (16-235) odpowiada wideo telewizyjnemu. Stosują to tylko silniki 2.2 i 3.0; w 4.0 decyduje GPU. Zmiana obowiązuje od następnego kanału.</translation>
    </message>
    <message>
        <source>Set password</source>
        <translation>Ustaw hasło</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Hasło rodzicielskie</translation>
    </message>
    <message>
        <source>Lock categories behind a password. It is kept only on this device and applies to every playlist.</source>
        <translation>Zablokuj kategorie hasłem. Hasło jest przechowywane tylko na tym urządzeniu i dotyczy wszystkich list odtwarzania.</translation>
    </message>
    <message>
        <source>Email my password</source>
        <translation>Wyślij hasło e-mailem</translation>
    </message>
    <message>
        <source>Send the password to your account email if you forget it.</source>
        <translation>Wyślij hasło na adres e-mail konta, jeśli je zapomnisz.</translation>
    </message>
    <message>
        <source>Remove protection</source>
        <translation>Usuń ochronę</translation>
    </message>
    <message>
        <source>Clear the password and unlock every category.</source>
        <translation>Usuń hasło i odblokuj wszystkie kategorie.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Incorrect current password</source>
        <translation>Nieprawidłowe bieżące hasło</translation>
    </message>
    <message>
        <source>Enter a password</source>
        <translation>Wprowadź hasło</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Hasła nie są zgodne</translation>
    </message>
    <message>
        <source>Parental password updated</source>
        <translation>Zaktualizowano hasło rodzicielskie</translation>
    </message>
    <message>
        <source>Parental password set</source>
        <translation>Ustawiono hasło rodzicielskie</translation>
    </message>
    <message>
        <source>You need to be signed in to do that.</source>
        <translation>Aby to zrobić, zaloguj się.</translation>
    </message>
    <message>
        <source>Sending your parental password to your email...</source>
        <translation>Wysyłanie hasła rodzicielskiego na adres e-mail...</translation>
    </message>
    <message>
        <source>Sent. Check your email for your parental password.</source>
        <translation>Wysłano. Sprawdź pocztę e-mail, aby znaleźć hasło rodzicielskie.</translation>
    </message>
    <message>
        <source>Remove parental protection</source>
        <translation>Usuń ochronę rodzicielską</translation>
    </message>
    <message>
        <source>Enter your parental password to remove it and unlock every category.</source>
        <translation>Wprowadź hasło rodzicielskie, aby je usunąć i odblokować wszystkie kategorie.</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Nieprawidłowe hasło</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>Hasło jest nieprawidłowe.</translation>
    </message>
    <message>
        <source>Parental protection removed</source>
        <translation>Usunięto ochronę rodzicielską</translation>
    </message>
    <message>
        <source>Could not save the settings: the settings file cannot be written.</source>
        <translation>Nie można zapisać ustawień: pliku ustawień nie da się zapisać.</translation>
    </message>
    <message>
        <source>Could not save the parental password: the settings file cannot be written.</source>
        <translation>Nie można zapisać hasła kontroli rodzicielskiej: pliku ustawień nie da się zapisać.</translation>
    </message>
    <message>
        <source>Could not remove the parental password: the settings file cannot be written.</source>
        <translation>Nie można usunąć hasła kontroli rodzicielskiej: pliku ustawień nie da się zapisać.</translation>
    </message>
</context>
<context>
    <name>xui::Sidebar</name>
    <message>
        <source>Close menu</source>
        <translation>Zamknij menu</translation>
    </message>
    <message>
        <source>Theme settings</source>
        <translation>Ustawienia motywu</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Listy odtwarzania</translation>
    </message>
    <message>
        <source>Multi Screen</source>
        <translation>Wiele ekranów</translation>
    </message>
    <message>
        <source>Speed Test</source>
        <translation>Test prędkości</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>App Logs</source>
        <translation>Dzienniki aplikacji</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Wyloguj się</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>Zgłoś problem</translation>
    </message>
    <message>
        <source>Rate the App</source>
        <translation>Oceń aplikację</translation>
    </message>
    <message>
        <source>App version: v%1 - </source>
        <translation>Wersja aplikacji: v%1 - </translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
</context>
<context>
    <name>xui::SleepTimerMenu</name>
    <message>
        <source>Sleep timer</source>
        <translation>Wyłącznik czasowy</translation>
    </message>
    <message>
        <source>Stops in %1</source>
        <translation>Zatrzymanie za %1</translation>
    </message>
    <message>
        <source>Playback stops when the timer ends.</source>
        <translation>Odtwarzanie zostanie zatrzymane po upływie czasu.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Playback will stop in %1.</source>
        <translation>Odtwarzanie zostanie zatrzymane za %1.</translation>
    </message>
    <message>
        <source>Sleep timer turned off.</source>
        <translation>Wyłączono wyłącznik czasowy.</translation>
    </message>
</context>
<context>
    <name>xui::SpeedTestDialog</name>
    <message>
        <source>Speed test</source>
        <translation>Test prędkości</translation>
    </message>
    <message>
        <source>Ready when you are</source>
        <translation>Gotowe do testu</translation>
    </message>
    <message>
        <source>Server: EU-Central · Frankfurt</source>
        <translation>Serwer: EU-Central · Frankfurt</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>POBIERANIE</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>WYSYŁANIE</translation>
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
        <translation>Rozpocznij test</translation>
    </message>
    <message>
        <source>Stop test</source>
        <translation>Zatrzymaj test</translation>
    </message>
    <message>
        <source>Measuring latency…</source>
        <translation>Pomiar opóźnienia…</translation>
    </message>
    <message>
        <source>Testing download…</source>
        <translation>Testowanie pobierania…</translation>
    </message>
    <message>
        <source>Testing upload…</source>
        <translation>Testowanie wysyłania…</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Mbps</source>
        <translation>Mb/s</translation>
    </message>
    <message>
        <source>Test again</source>
        <translation>Testuj ponownie</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>Test nie powiódł się</translation>
    </message>
</context>
<context>
    <name>xui::StreamProbeDialog</name>
    <message>
        <source>Stream info</source>
        <translation>Informacje o strumieniu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Reading stream information for &quot;%1&quot;…</source>
        <translation>Odczytywanie informacji o strumieniu „%1”…</translation>
    </message>
    <message>
        <source>Could not read stream information for this channel.</source>
        <translation>Nie można odczytać informacji o strumieniu tego kanału.</translation>
    </message>
    <message>
        <source>Stream info copied to clipboard.</source>
        <translation>Skopiowano informacje o strumieniu do schowka.</translation>
    </message>
    <message>
        <source>Could not read stream information for this movie.</source>
        <translation>Nie można odczytać informacji o strumieniu tego filmu.</translation>
    </message>
    <message>
        <source>Could not read stream information for this episode.</source>
        <translation>Nie można odczytać informacji o strumieniu tego odcinka.</translation>
    </message>
</context>
<context>
    <name>xui::SubtitlePreview</name>
    <message>
        <source>This is a subtitle preview</source>
        <translation>To jest podgląd napisów</translation>
    </message>
</context>
<context>
    <name>xui::SyncChangesDialog</name>
    <message>
        <source>Live TV</source>
        <translation>Telewizja na żywo</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filmy</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Seriale</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Dodane</translation>
    </message>
    <message>
        <source>Nothing added</source>
        <translation>Nic nie dodano</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Usunięte</translation>
    </message>
    <message>
        <source>Nothing removed</source>
        <translation>Nic nie usunięto</translation>
    </message>
    <message>
        <source>Sync changes</source>
        <translation>Zmiany synchronizacji</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>xui::TextInputMenu</name>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Zaznacz wszystko</translation>
    </message>
</context>
<context>
    <name>xui::ThemeToggleButton</name>
    <message>
        <source>%1 mode</source>
        <comment>tooltip of the theme button: the theme a click switches to</comment>
        <translation>Tryb: %1</translation>
    </message>
</context>
<context>
    <name>xui::TotpDialog</name>
    <message>
        <source>Enter the 6-digit code.</source>
        <translation>Wprowadź 6-cyfrowy kod.</translation>
    </message>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>Uwierzytelnianie dwuskładnikowe</translation>
    </message>
    <message>
        <source>Two-factor authentication</source>
        <translation>Uwierzytelnianie dwuskładnikowe</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>6-cyfrowy kod</translation>
    </message>
    <message>
        <source>123456</source>
        <translation>123456</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>Weryfikowanie…</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Weryfikuj</translation>
    </message>
</context>
<context>
    <name>xui::TrailerWindow</name>
    <message>
        <source>Trailer</source>
        <translation>Zwiastun</translation>
    </message>
    <message>
        <source>This trailer link cannot be opened.</source>
        <translation>Nie można otworzyć linku do tego zwiastuna.</translation>
    </message>
    <message>
        <source>The trailer could not be opened in a web browser.</source>
        <translation>Nie udało się otworzyć zwiastuna w przeglądarce internetowej.</translation>
    </message>
</context>
<context>
    <name>xui::UpdateDialog</name>
    <message>
        <source>Update Required</source>
        <translation>Wymagana aktualizacja</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Dostępna aktualizacja</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Pobieranie aktualizacji...</translation>
    </message>
    <message>
        <source>The update could not be installed</source>
        <translation>Nie można zainstalować aktualizacji</translation>
    </message>
    <message>
        <source>Open download page</source>
        <translation>Otwórz stronę pobierania</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Aktualizuj teraz</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Verifying download...</source>
        <translation>Weryfikowanie pobranego pliku...</translation>
    </message>
    <message>
        <source>Starting installer...</source>
        <translation>Uruchamianie instalatora...</translation>
    </message>
    <message>
        <source>The installer was downloaded but could not be started. You can download the update manually from our website.</source>
        <translation>Instalator został pobrany, ale nie można go uruchomić. Aktualizację możesz pobrać ręcznie z naszej strony internetowej.</translation>
    </message>
</context>
<context>
    <name>xui::WelcomeDialog</name>
    <message>
        <source>Welcome to Ombrix Player</source>
        <translation>Witamy w Ombrix Player</translation>
    </message>
    <message>
        <source>Choose your language and appearance. You can change these anytime in Settings.</source>
        <translation>Wybierz język i wygląd. Możesz je zmienić w dowolnej chwili w Ustawieniach.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Kolor akcentu</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
</context>
<context>
    <name>xui::account</name>
    <message>
        <source>Show info</source>
        <translation>Pokaż informacje</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 godzin</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 godzin</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 godziny</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 dni</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 dni</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 dni</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Co godzinę</translation>
    </message>
    <message>
        <source>Every 3 hours</source>
        <translation>Co 3 godziny</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>Co 6 godzin</translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation>Co 12 godzin</translation>
    </message>
    <message>
        <source>Every 24 hours (daily)</source>
        <translation>Co 24 godziny (codziennie)</translation>
    </message>
    <message>
        <source>Every 2 days</source>
        <translation>Co 2 dni</translation>
    </message>
    <message>
        <source>Every 3 days</source>
        <translation>Co 3 dni</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Co tydzień</translation>
    </message>
    <message>
        <source>Auto (system timezone)</source>
        <translation>Auto (strefa czasowa systemu)</translation>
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
        <translation>Niezapisane zmiany · kliknij Zapisz, aby zastosować</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Przywróć domyślne wartości tych pól, a następnie kliknij Zapisz, aby zastosować</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>xui::detail</name>
    <message>
        <source>Untitled</source>
        <translation>Bez tytułu</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1 godz. %2 min</translation>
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
        <translation>%1 kb/s</translation>
    </message>
    <message>
        <source>E%1</source>
        <translation>Odc. %1</translation>
    </message>
    <message>
        <source>Episode %1</source>
        <translation>Odcinek %1</translation>
    </message>
    <message>
        <source>Season %1</source>
        <translation>Sezon %1</translation>
    </message>
</context>
<context>
    <name>xui::list_column</name>
    <message>
        <source>Clear all</source>
        <translation>Wyczyść wszystko</translation>
    </message>
</context>
</TS>
