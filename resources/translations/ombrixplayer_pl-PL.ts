<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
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
        <translation>Połączenie sieciowe zawodzi.</translation>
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
        <translation>Wystąpił nieznany błąd sieci.</translation>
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
</TS>
