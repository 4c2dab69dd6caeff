<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <translation>Der Server hat die Anfrage abgelehnt (HTTP %1).</translation>
    </message>
    <message>
        <source>Server error (HTTP %1). Try again later.</source>
        <translation>Serverfehler (HTTP %1). Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Unexpected HTTP response: %1</source>
        <translation>Unerwartete HTTP-Antwort: %1</translation>
    </message>
    <message>
        <source>Network request failed.</source>
        <translation>Die Netzwerkanfrage ist fehlgeschlagen.</translation>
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
        <translation>Ihre Netzwerkverbindung ist gestört.</translation>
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
        <translation>Ein unbekannter Netzwerkfehler ist aufgetreten.</translation>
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
    <message>
        <source>The download did not finish within the allowed %1 seconds.</source>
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
    <name>xui::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Parental control</source>
        <translation>Jugendschutz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Image Cache</source>
        <translation>Bild-Cache</translation>
    </message>
    <message>
        <source>Playback engine</source>
        <translation>Wiedergabe-Engine</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Akzentfarbe</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Standard wiederherstellen</translation>
    </message>
</context>
<context>
    <name>xui::Sidebar</name>
    <message>
        <source>Playlists</source>
        <translation>Playlists</translation>
    </message>
    <message>
        <source>Multi Screen</source>
        <translation>Mehrfachansicht</translation>
    </message>
    <message>
        <source>Speed Test</source>
        <translation>Geschwindigkeitstest</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>App Logs</source>
        <translation>App-Protokolle</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Abmelden</translation>
    </message>
</context>
</TS>
