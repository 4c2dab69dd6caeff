<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AppWindow</name>
    <message>
        <source>Could not clear the cache. It may still be in use. Try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the local cache for this playlist?&lt;br&gt;This clears channels, movies, series and the program guide (EPG), which are re-downloaded the next time you open it. Your favorites and settings are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cache for this playlist has been cleared. Open it to fetch fresh data from the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete your saved settings for this playlist?&lt;br&gt;This removes favorites, watch history, parental locks, and player, EPG and connection preferences. The cached content is kept. EPG and stream settings cannot be restored from the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your settings for this playlist have been removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not remove the settings. The cache may still be in use. Try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Ombrix Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still running in the notification area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-click the tray icon to quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Ombrix Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppleOAuth</name>
    <message>
        <source>Failed to start local callback listener: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid sign-in callback request.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign-in callback missing query parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign-in cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No changes were made. Close this tab and return to Ombrix Player.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re signed in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome back. You can return to Ombrix Player and continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign-in code missing from callback.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in timed out. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>No playlists yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add your first playlist to get started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check your connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The service is briefly down for maintenance. Please try again shortly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading playlists…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>playlists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have %1 %2 in total.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage and switch between your saved sources.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong on the server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t load your playlists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline mode. Showing your saved playlists from cache.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not available in offline mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been added to your list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?
This will remove the playlist and its local cache.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting this playlist&apos;s settings also removes its parental locks.

Enter the parental password to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password is incorrect. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This playlist is password-protected.

Enter the password to %1 &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This playlist&apos;s URL is missing the username or password needed to authenticate with the provider.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credentials rejected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The provider rejected this playlist&apos;s username and password.

Open the playlist&apos;s edit menu and double-check the credentials, or contact your provider if you believe they should still work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscription expired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your subscription ended on %1.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renew with your provider, then come back and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account banned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The provider has permanently banned this account.

Contact your provider to find out why. We can&apos;t open the playlist while the account is in this state.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The provider has temporarily disabled this account.

This usually clears once the provider re-enables it. Try again later, or contact them if it persists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account not active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (&quot;%1&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The provider returned an unexpected status%1 for this account, so we can&apos;t open the playlist right now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Provider message: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t reach server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the server didn&apos;t respond. Check your network and try again.%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GoogleOAuth</name>
    <message>
        <source>Failed to start local callback listener: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid OAuth callback request.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OAuth callback missing query parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign-in cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No changes were made. Close this tab and return to Ombrix Player.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re signed in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome back. You can return to Ombrix Player and continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Token exchange failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google did not return an id_token.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Your playlists,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>anywhere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud-stored M3U playlists you can reach from any of your devices. No exports, no re-pasting links.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One cloud, every device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save once, sign in anywhere. No re-pasting, no setup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built-in security</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two-factor auth, OAuth, and active device control.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast, clean, private</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No ads, no tracking. Just your playlists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in with Apple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or continue with email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you@example.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show / hide password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email is required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A valid email is required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password is required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password must be at least 6 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish signing in in your browser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email not verified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple sign in failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google sign in failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QXmlStream</name>
    <message>
        <source>Expected character data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encountered incorrectly encoded content.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entity expands to more characters than the entity expansion limit.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solarized Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gruvbox Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fjord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mocha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abyss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dracula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tokyo Night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catppuccin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gruvbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solarized Dark</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateGatePage</name>
    <message>
        <source>Critical update required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ombrix Player needs to install a critical update before you can continue.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app::PlaylistSession</name>
    <message>
        <source>This playlist is missing a public identifier from the server. Refresh the playlists list and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open the local cache for this playlist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This playlist has no offline content yet.
Connect once to download it, then it will be available offline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / %2  ·  %3%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server returned an empty playlist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parsing playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parsing %1  ·  0.0s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This URL does not appear to be a valid M3U playlist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist downloaded but contains no entries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t import the playlist. The cache file may be locked or the disk may be full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finishing up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving to local cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t finish saving this playlist to the cache.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This playlist URL is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to server…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server rejected the credentials for this playlist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving %L1 categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1 categories to the cache.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading Live TV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GET get_live_categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GET get_live_streams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t save Live TV channels to the cache. The cache file may be locked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading Movies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GET get_vod_categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading movies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GET get_vod_streams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t save Movies to the cache. The cache file may be locked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading Series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GET get_series_categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GET get_series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t save Series to the cache. The cache file may be locked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 / %L1  ·  0%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server returned an error while syncing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server didn&apos;t respond within 30 seconds. Check your connection or try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The playlist address must start with http:// or https://.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app::UpdateDownloader</name>
    <message>
        <source>Could not create the download file (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloaded file is incomplete (%1 of %2 bytes).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write the download to disk (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download server responded with HTTP %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download failed (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloaded file failed its integrity check.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the installer (%1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>guide::EpgWorker</name>
    <message>
        <source>Could not open local cache.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid EPG URL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not update local cache.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not process the program guide.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>human</name>
    <message>
        <source>Bad request format (HTTP 400). The server didn&apos;t understand the request.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication failed (HTTP 401). Check your username and password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment required (HTTP 402). Your subscription may be inactive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access denied (HTTP 403). Your account may be expired or your IP may be blocked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The playlist URL was not found on the server (HTTP 404).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server doesn&apos;t allow this method (HTTP 405).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server can&apos;t return the playlist in a usable format (HTTP 406).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy authentication required (HTTP 407).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server timed out waiting for the request (HTTP 408).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request conflicts with the server&apos;s state (HTTP 409).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The playlist is permanently gone from the server (HTTP 410).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server requires a content length (HTTP 411).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A precondition failed (HTTP 412).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request is too large (HTTP 413).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request URL is too long (HTTP 414).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported content type (HTTP 415).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requested range can&apos;t be satisfied (HTTP 416).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server couldn&apos;t meet the request&apos;s expectations (HTTP 417).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The request was sent to the wrong server (HTTP 421).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server understood the request but can&apos;t process it (HTTP 422).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The resource is locked (HTTP 423).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server won&apos;t process an early request (HTTP 425).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server requires an upgraded protocol (HTTP 426).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server requires a precondition (HTTP 428).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many requests. Wait a moment and try again (HTTP 429).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request headers are too large (HTTP 431).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The content is legally unavailable (HTTP 451).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server crashed while processing the request (HTTP 500). Try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server doesn&apos;t support this operation (HTTP 501).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad gateway. The server got a bad response from upstream (HTTP 502).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server is temporarily unavailable (HTTP 503). Try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway timed out (HTTP 504). Try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP version not supported by the server (HTTP 505).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server has a variant negotiation loop (HTTP 506).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server is out of storage (HTTP 507).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server detected a request loop (HTTP 508).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server requires further request extensions (HTTP 510).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network authentication required (HTTP 511).</source>
        <translation type="unfinished"></translation>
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
        <translation>Réponse HTTP inattendue : %1</translation>
    </message>
    <message>
        <source>Network request failed.</source>
        <translation>La requête réseau a échoué.</translation>
    </message>
    <message>
        <source>The server returned an unexpected response.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server refused the connection. It may be down or blocking your IP.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server closed the connection before the response was complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t find the server. The URL may be wrong or you may be offline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download timed out. The server didn&apos;t respond within 30 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secure (HTTPS) connection failed. The certificate may be invalid or expired.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your network connection is failing.</source>
        <translation>Votre connexion réseau est défaillante.</translation>
    </message>
    <message>
        <source>Background network requests are not allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server redirected too many times.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server redirected from HTTPS to HTTP, which is not allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unknown network error occurred.</source>
        <translation>Une erreur réseau inconnue s&apos;est produite.</translation>
    </message>
    <message>
        <source>Proxy server error. Check your proxy settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The requested operation isn&apos;t permitted on this content.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server asked us to resend the request, which can&apos;t be done safely.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol error. The server&apos;s response is malformed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>net</name>
    <message>
        <source>The download is larger than the allowed %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>net::SpeedTest</name>
    <message>
        <source>Couldn&apos;t reach the speed test server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speed test connection dropped.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>player::CastOverlay</name>
    <message>
        <source>Still searching. Make sure your TV and this device are on the same network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching for cast devices...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cast to TV</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>player::EpisodePickerOverlay</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous season</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next season</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse seasons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seasons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>player::EqualizerPanel</name>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>player::MultiScreenWindow</name>
    <message>
        <source>Multi Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Streams Yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Right-click a live channel and choose Play in Multi Screen. Up to %n streams can play at once.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>player::PipPlaceholder</name>
    <message>
        <source>Playing in picture-in-picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>player::PipWindow</name>
    <message>
        <source>Picture in Picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>player::PlaybackBadgeRow</name>
    <message>
        <source>%1%2 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%2 s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>player::Player</name>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Episode %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next episode %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next episode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not play stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream did not start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timed out waiting for the stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The live source closed the connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Casting unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chromecast is turned off on the VLC 4.0 engine because that build is not yet stable. This is a VLC limitation, not the app. Switch to VLC 3.0 in Settings; VLC 4.0 support will return with its stable release.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chromecast is not available on the VLC 2.x engine. Switch to the VLC 3.0 engine in Settings to cast.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Casting is off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on Chromecast in Settings, then restart the app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start playback first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Casting sends what you&apos;re watching to your TV. Open a channel or video first, then cast it. Devices on your network are discovered once playback starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Casting to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Casting failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the device. Back to local playback.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>player::PlayerActionMenu</name>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%2 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>player::PlayerControlBar</name>
    <message>
        <source>Restart stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit picture in picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cast to device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>player::PlayerEndedOverlay</name>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to watch it again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>player::PlayerTrackOverlay</name>
    <message>
        <source>Tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>player::ResumeOverlay</name>
    <message>
        <source>Continue watching?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You left off at %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>player::SeekSkipButton</name>
    <message>
        <source>%1s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>player::StreamInfoOverlay</name>
    <message>
        <source>%1 corr · %2 disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v %1 / a %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeshift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOURCE URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input bitrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demux bitrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dropped frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displayed frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lost audio buffers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream health</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>player::VideoSettingsOverlay</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>player::VlcController</name>
    <message>
        <source>Could not load libvlc from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>libvlc_new returned null</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>libvlc_media_player_new returned null</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VLC playback error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>storage::SyncWorker</name>
    <message>
        <source>Clearing old cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving channels</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::AppChromeBar</name>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your playlist is updating</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::CategoryBrowserView</name>
    <message>
        <source>Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search in category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Movies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parental password required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set a parental password in Settings, under Parental control, before locking categories.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Search in %Ln categories</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::ColorEditor</name>
    <message>
        <source>H</source>
        <comment>hue</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hue (degrees)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <comment>saturation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <comment>brightness</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R</source>
        <comment>red</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G</source>
        <comment>green</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <comment>blue</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::ColorPickerField</name>
    <message>
        <source>Pick a color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::ConnectionsPanel</name>
    <message>
        <source>from playlist URL (HTTPS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from playlist URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from server (HTTPS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MPEG-TS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HLS (M3U8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist API</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent when this app contacts your provider, including the playlist download and API calls.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP User-Agent header sent when downloading the playlist and making API calls (live URLs, auth, catalog). Some providers block unknown agents; leave empty to use the app default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give up on a playlist or API request if no data arrives in time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How long to wait for the first byte from a playlist or API request before treating it as failed. Increase on slow networks; zero uses the built-in default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EPG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent when downloading the program guide for this playlist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User-Agent for program guide downloads. Only some external XMLTV hosts check this header.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give up on a guide download if it stalls without data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same limit for guide downloads, which can be large and slow on busy providers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent when fetching channel logos and poster artwork.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User-Agent for poster and channel logo requests. Useful when a CDN rejects the default agent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give up on an artwork download if it stalls without data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same limit for artwork downloads. Lower values fail faster on dead image links.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endpoint the player connects to when streaming. The host you entered and the one the API reports can differ, in which case both are valid choices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MPEG-TS and HLS use the standard /live/ path with the matching extension. Compatibility drops /live/ and the extension, useful when an ISP blocks the /live/ route.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default · %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User agents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection timeouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some providers expose a different host for streams than the API server you logged into. Pick the endpoint that actually plays for you. Changing host only affects live streams, not catalog sync.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave empty to use the default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no endpoint available)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::CustomizePanel</name>
    <message>
        <source>Search result limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many matches each category shows for a search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caps how many results appear per category (Live, Movies, Series) when you search. Higher values or Unlimited can slow searches on very large playlists. Takes effect on your next search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm before closing the player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask before stopping a stream you are watching.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When on, closing a movie or series while it is playing asks for confirmation first. Turn it off to close right away.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto play next episode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump to the next episode automatically as the current one ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When on, the next episode starts on its own shortly before the current one finishes. Applies to series, not movies or live.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch before the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many seconds before the end the next episode takes over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The next episode takes over this many seconds before the current one ends, so there is no gap between them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialogs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::DetailMovieInfoPanel</name>
    <message>
        <source>Cast: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Director: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::DetailPage</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will stop the stream you&apos;re watching. Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep watching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleep timer · stops in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not build a URL for &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch Trailer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear watch history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movie details cannot be loaded right now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Series details cannot be loaded right now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot; from your favorites.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not add &quot;%1&quot; to your favorites.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget your resume positions for every episode of &quot;%1&quot;? This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget your resume position for &quot;%1&quot;? This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch history cleared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your stream was stopped by the sleep timer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::DetailSeriesInfoPanel</name>
    <message>
        <source>%1 min/ep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cast: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Director: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::DetailSeriesPanel</name>
    <message>
        <source>Episode · %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::DialogHeader</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::EpgGuideDrawer</name>
    <message>
        <source>This channel has no EPG identifier, so no programme data is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programme guide isn&apos;t available yet. Try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No programmes for this day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ddd, MMM d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROGRAM GUIDE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::EpgNowNextStrip</name>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::EpgSettingsPanel</name>
    <message>
        <source>Manual refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force re-download now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force the player to re-download the program guide for this playlist, even if the cache hasn&apos;t expired yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable EPG fetching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download program guide data for this playlist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master switch for this playlist. When off the app stops downloading new program guide data but keeps anything already cached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EPG source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where this playlist&apos;s program guide comes from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provider EPG uses the guide served by your provider. XMLTV URL downloads guide data from a separate file you specify. Changing the source discards stale cache on the next refresh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used when source is XMLTV URL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How often this device redownloads the guide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum wait before this device automatically re-downloads the program guide in the background. Manual refresh can always fetch sooner.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset every programme time by this many hours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shifts every programme start and end time by the chosen offset. Use when guide times are consistently early or late compared to what actually airs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show now-playing on channel cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current programme under each title.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display the current programme name and a thin progress bar under each live channel&apos;s title.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EPG time display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timezone for programme times.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto follows your system&apos;s timezone. Override only if the provider publishes times in a fixed timezone that differs from yours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provider EPG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XMLTV URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom XMLTV URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provider EPG URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>https://guide.example.com/epg.xml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supported formats: .xml, .xml.gz, .gz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-only, provided by your provider.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading…  ·  %1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading… %1%  ·  %2 / %3 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving programmes…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing… %1%  ·  %2 / %3 programmes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache sync disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for an EPG source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing to local cache…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last sync failed · retrying in %1s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading guide data…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache up to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ch  /  %2 pg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating now…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not downloaded yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due now · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device clock: %1  (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::FavoriteButton</name>
    <message>
        <source>Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::FavoritesView</name>
    <message>
        <source>No favorites yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap the heart on a channel, movie, or series to save it here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot; from your favorites.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will remove all your saved %1 favorites. This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 favorite could not be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n favorites could not be removed.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>live channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>movies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>favorite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHANNELS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::GeneralInfoPanel</name>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscription expires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trial account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allowed formats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port (HTTP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port (HTTPS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provider message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M3U playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::GridPane</name>
    <message>
        <source>A-Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z-A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating: high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating: low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recently added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oldest added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No movies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This playlist has no movies.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This playlist has no series.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>movies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search in %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Series</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::HCarousel</name>
    <message>
        <source>Scroll left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::KeyValueEditor</name>
    <message>
        <source>Add parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove parameter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::LegacyImportDialog</name>
    <message>
        <source>Import from Korvix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We found these accounts from your previous app. Choose which ones to add to your library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::LiveChannelDelegate</name>
    <message>
        <source>Direct source (external link)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::LiveChannelOverlay</name>
    <message>
        <source>Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse categories</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::LivePane</name>
    <message>
        <source>Search live channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No live channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This playlist has no live channels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catch-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play in Multi Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search in %1 live channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleep timer · stops in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your stream was stopped by the sleep timer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::LogsDialog</name>
    <message>
        <source>Debug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n new logs</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log files (*.log);;Text files (*.txt);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logs could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::M3uGeneratorDialog</name>
    <message>
        <source>Enter the server URL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the username.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The playlist URL would exceed %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate Playlist URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate playlist URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::MessageDialog</name>
    <message>
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type &quot;%1&quot; to confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::ParentalGate</name>
    <message>
        <source>Locked category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your parental password to view this category.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your parental password to view &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::PlayerSettingsPanel</name>
    <message>
        <source>Smaller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use custom styling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Override VLC defaults with font, size, color, outline, and background.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off keeps VLC&apos;s built-in subtitle styling. Turn on only if you want to customize text subtitles (SRT, ASS, etc.). Saved styling applies the next time you start the app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typeface used for text-based subtitles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relative subtitle size on the video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foreground color for rendered subtitle text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border around letters for readability on bright scenes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outline color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color of the letter border.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semi-transparent box behind the subtitle line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill color when a background box is enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per-stream options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>libvlc options applied to every stream this playlist opens, one :key=value per row (leave the value empty for a flag). Takes effect the next time you open a stream, no restart needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced libVLC media options passed to every stream opened from this playlist. Use one :key=value per line, or a flag name with no value. Wrong values can break playback; restore defaults if unsure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-reconnect live streams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When a live stream is interrupted, try to reopen it automatically before showing an error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the provider drops a live stream, the player reopens the same channel a few times instead of freezing the picture. If every attempt fails, an error is shown so you are not left waiting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnect attempts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many times to retry before giving up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay between attempts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How long to wait before each retry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitle styling changed. The app needs to restart for it to apply in playback. Restart now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please close and reopen the app manually.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live reconnect settings saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom subtitle appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live reconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::PlaylistCard</name>
    <message>
        <source>Never synced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synced %1 h ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synced %1 d ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MMM d, yyyy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password-protected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens via provider API</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens as a raw M3U playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::PlaylistCarousel</name>
    <message>
        <source>Scroll left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::PlaylistDetailPage</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to playlists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show app logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reaching server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%L1 / %L2  ·  %3%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parsing %1  ·  %2s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist updated in the background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your playlist is already up to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not build a URL for &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing &quot;%1&quot; in Multi Screen (%2/%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already playing in Multi Screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Multi Screen is full (%n streams). Close one there first.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>movies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many changes to list individually (%L1 total).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> added and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Since the last update, %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::PlaylistFormDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist URL cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not update playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not add playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Advanced options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provider API support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable if your provider supports a playlist API. Disable for plain M3U URLs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UI-level extra password, asked when opening this playlist on a native player. Leave empty for no lock.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::PlaylistMenu</name>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::PlaylistNavMenu</name>
    <message>
        <source>Exit playlist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::PlaylistSettingsPanel</name>
    <message>
        <source>Refresh interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How long the local catalog is considered fresh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live channels, movies, and series stay cached on this device for the chosen window. After it elapses, the next playlist open re-fetches from the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh on every open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always re-fetch when entering this playlist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bypasses the cache window. Use it for small playlists where freshness matters more than load time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update in the background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open instantly from cache, then refresh quietly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When a cache already exists, the playlist opens right away and the catalog updates in the background. A small spinner in the header shows while it runs. Unavailable when &quot;Refresh on every open&quot; is on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue watching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember where you left off in movies and episodes and offer to resume.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When on, this playlist tracks your position in movies and episodes, shows progress bars, and offers to continue. Turning it off clears the saved positions for this playlist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume positions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget where you left off on every movie and episode in this playlist. Progress bars and the resume prompt reset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clears stored watch progress for this playlist only. Movies and episodes forget where you stopped; the continue prompt and progress bars reset. Does not affect catalog cache or favorites.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear watch history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget your resume positions for every movie and episode in this playlist? This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not clear the watch history. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch history cleared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off continue watching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop remembering where you left off and clear the saved positions for every movie and episode in this playlist? This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue watching turned off, but the saved positions could not be cleared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue watching turned off.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::ReportIssueDialog</name>
    <message>
        <source>Report an Issue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brief summary of the issue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Describe what happened and the steps to reproduce it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach app screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This form is for app issues only. Reports are sent to %1, not to your playlist provider. Your app.log file is attached to this report to help us investigate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Minimum %n characters</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thanks. Your report has been sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not send report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::ReviewDialog</name>
    <message>
        <source>Your rating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your rating (%1/%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submitting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enjoying Ombrix Player?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate your experience</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your feedback helps us make the app better.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tell us more (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What do you love, or what could be better?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t send feedback</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::SceneCountMenu</name>
    <message>
        <source>Scene preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n scenes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::ScenePreviewDialog</name>
    <message>
        <source>Scene preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capturing %1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not load a preview for this title.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::ScreenshotButton</name>
    <message>
        <source>Capture window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::SearchView</name>
    <message>
        <source>No matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot; from your favorites.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not add &quot;%1&quot; to your favorites.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find a channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find a movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find a series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search across Live, Movies, Series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First %1 of many</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 more not shown. Keep typing to narrow the search.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parental control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VLC engine settings changed. The app needs to restart for them to take effect. Restart now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please close and reopen the app manually.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>libvlc options passed when the engine starts, one --key=value per row (leave the value empty for a flag). Applies to every playlist after an app restart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset the list to the stock engine parameters, then Save to apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rec. 709</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rec. 601</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rec. 2020</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single instance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only allow one Ombrix Player window at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When enabled, launching the app again brings the existing window to the front instead of opening a second copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close to tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide to the notification area instead of quitting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When enabled, pressing the X button minimises Ombrix Player to the system tray. Use the tray icon menu to quit fully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm before quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask before closing the app from the dashboard or playlist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled automatically when &apos;Close to tray&apos; is on, since the X button won&apos;t actually quit and confirmation is unnecessary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show a small capture button in the bottom-right corner.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clicking it hides the button, saves a PNG of the window to Pictures/OmbrixPlayer, then restores the button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System theme, recommended window size, and Coral accent color.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets theme to System, accent to Coral, and clears saved window size. Changes apply when you press Apply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image cache size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAM for images.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How much RAM to keep images in memory for instant display. Higher = fewer disk reads when revisiting categories.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk cache limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max disk space for images.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum disk space for downloaded images. Oldest files are removed when the limit is reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which libVLC generation decodes and renders video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the engine that decodes and renders video. The default suits most setups. Takes effect after the app restarts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chromecast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discover and stream to Chromecast devices on your network. Subtitles are not supported while casting; audio tracks are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Casting works only with the VLC 3.0 engine. It is not possible on VLC 2.x, and it is turned off on VLC 4.0 because that build is not yet stable. This is a VLC limitation, not the app; VLC 4.0 support will return with its stable release. Disabled by default and takes effect after the app restarts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How much detail the player writes to the diagnostics log.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors and warnings is the default. Verbose captures the full VLC trace for troubleshooting; Off disables player logging. Takes effect on the next channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPU API used to present decoded video frames.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NV12 (8-bit, 4:2:0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixel format the decoder delivers frames in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed at NV12 (8-bit 4:2:0). Higher bit depths need a 10-bit display and pipeline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YUV to RGB conversion matrix used by the renderer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rec. 709 fits most HD content. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU decide. Takes effect on the next channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How luma and chroma levels map to display values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limited (16-235) matches broadcast video. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU decide. Takes effect on the next channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock categories behind a password. It is kept only on this device and applies to every playlist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email my password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send the password to your account email if you forget it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the password and unlock every category.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect current password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parental password updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parental password set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need to be signed in to do that.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending your parental password to your email...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent. Check your email for your parental password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove parental protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your parental password to remove it and unlock every category.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parental protection removed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::Sidebar</name>
    <message>
        <source>Close menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate the App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App version: v%1 - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::SleepTimerMenu</name>
    <message>
        <source>Sleep timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stops in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback stops when the timer ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback will stop in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleep timer turned off.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::SpeedTestDialog</name>
    <message>
        <source>Speed test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready when you are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server: EU-Central · Frankfurt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JITTER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring latency…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing download…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing upload…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::StreamProbeDialog</name>
    <message>
        <source>Stream info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading stream information for &quot;%1&quot;…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read stream information for this channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream info copied to clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::SubtitlePreview</name>
    <message>
        <source>This is a subtitle preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::SyncChangesDialog</name>
    <message>
        <source>Live TV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::TotpDialog</name>
    <message>
        <source>Enter the 6-digit code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two-Factor Authentication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two-factor authentication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>123456</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::TrailerWindow</name>
    <message>
        <source>Trailer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This trailer link cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::UpdateDialog</name>
    <message>
        <source>Update Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update could not be installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open download page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying download...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting installer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The installer was downloaded but could not be started. You can download the update manually from our website.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::WelcomeDialog</name>
    <message>
        <source>Welcome to Ombrix Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose your language and appearance. You can change these anytime in Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::account</name>
    <message>
        <source>Show info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every 3 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every 24 hours (daily)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every 2 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every 3 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto (system timezone)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTC -12:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTC -11:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTC -10:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTC -09:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTC -08:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTC -07:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTC -06:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTC -05:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTC -04:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTC -03:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTC -02:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTC -01:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTC +/-00:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTC +01:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTC +02:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTC +03:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTC +04:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTC +05:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTC +05:30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTC +05:45</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTC +06:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTC +07:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTC +08:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTC +09:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTC +10:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTC +11:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTC +12:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTC +13:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTC +14:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::detail</name>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1080p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>720p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>480p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Episode %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Season %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xui::list_column</name>
    <message>
        <source>Clear all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
