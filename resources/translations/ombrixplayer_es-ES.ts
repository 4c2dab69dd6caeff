<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ApiClient</name>
    <message>
        <source>The service is briefly down for maintenance. Please try again shortly.</source>
        <translation>El servicio está en mantenimiento durante unos instantes. Inténtalo de nuevo en breve.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server. Check your connection and try again.</source>
        <translation>No se pudo conectar con el servidor. Comprueba tu conexión e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>The server ran into a problem. Please try again in a moment.</source>
        <translation>El servidor tuvo un problema. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>Your session has expired. Please sign in again.</source>
        <translation>Tu sesión ha caducado. Vuelve a iniciar sesión.</translation>
    </message>
    <message>
        <source>Invalid email or password.</source>
        <translation>Correo electrónico o contraseña no válidos.</translation>
    </message>
    <message>
        <source>That two-factor code isn&apos;t right.</source>
        <translation>Ese código de dos factores no es correcto.</translation>
    </message>
    <message>
        <source>Please verify your email address before signing in.</source>
        <translation>Verifica tu dirección de correo electrónico antes de iniciar sesión.</translation>
    </message>
    <message>
        <source>We couldn&apos;t find what you were looking for.</source>
        <translation>No encontramos lo que buscabas.</translation>
    </message>
    <message>
        <source>Please check the highlighted fields and try again.</source>
        <translation>Revisa los campos resaltados e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>The app sent a request the server couldn&apos;t accept.</source>
        <translation>La aplicación envió una solicitud que el servidor no pudo aceptar.</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Algo salió mal. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Update payload failed validation.</source>
        <translation>La información de actualización recibida no es válida.</translation>
    </message>
</context>
<context>
    <name>AppWindow</name>
    <message>
        <source>Could not clear the cache. It may still be in use. Try again in a moment.</source>
        <translation>No se ha podido borrar la caché. Es posible que todavía esté en uso. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>Delete cache</source>
        <translation>Borrar caché</translation>
    </message>
    <message>
        <source>Delete the local cache for this playlist?&lt;br&gt;This clears channels, movies, series and the program guide (EPG), which are re-downloaded the next time you open it. Your favorites and settings are kept.</source>
        <translation>¿Borrar la caché local de esta lista de reproducción?&lt;br&gt;Se borrarán los canales, las películas, las series y la guía de programación (EPG), que se volverán a descargar la próxima vez que la abras. Se conservarán tus favoritos y tu configuración.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>The cache for this playlist has been cleared. Open it to fetch fresh data from the server.</source>
        <translation>Se ha borrado la caché de esta lista de reproducción. Ábrela para obtener datos actualizados del servidor.</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>Borrar configuración</translation>
    </message>
    <message>
        <source>Delete your saved settings for this playlist?&lt;br&gt;This removes favorites, watch history, parental locks, and player, EPG and connection preferences. The cached content is kept. EPG and stream settings cannot be restored from the server.</source>
        <translation>¿Borrar la configuración guardada de esta lista de reproducción?&lt;br&gt;Se eliminarán los favoritos, el historial de reproducción, los bloqueos parentales y las preferencias del reproductor, de la EPG y de conexión. Se conservará el contenido en caché. La configuración de la EPG y de los streams no se puede restaurar desde el servidor.</translation>
    </message>
    <message>
        <source>Your settings for this playlist have been removed.</source>
        <translation>Se ha eliminado la configuración de esta lista de reproducción.</translation>
    </message>
    <message>
        <source>Could not remove the settings. The cache may still be in use. Try again in a moment.</source>
        <translation>No se ha podido eliminar la configuración. Es posible que la caché todavía esté en uso. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>Show Ombrix Player</source>
        <translation>Mostrar Ombrix Player</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Switching</source>
        <translation>Cambiando</translation>
    </message>
    <message>
        <source>Still running in the notification area</source>
        <translation>Sigue en ejecución en el área de notificación</translation>
    </message>
    <message>
        <source>Right-click the tray icon to quit.</source>
        <translation>Haz clic con el botón derecho en el icono de la bandeja para salir.</translation>
    </message>
    <message>
        <source>Quit Ombrix Player</source>
        <translation>Salir de Ombrix Player</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>¿Seguro que quieres salir?</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Quedarse</translation>
    </message>
    <message>
        <source>The cache file for this playlist was damaged. A fresh cache was started and the damaged file was kept aside.</source>
        <translation>El archivo de caché de esta lista estaba dañado. Se ha creado una caché nueva y se ha apartado el archivo dañado.</translation>
    </message>
    <message>
        <source>Some of your favorites and watch progress could not be read from it.</source>
        <translation>No se pudieron leer de él algunos de tus favoritos y parte de tu progreso de visualización.</translation>
    </message>
    <message>
        <source>Some of your favorites could not be read from it. Your watch progress was kept.</source>
        <translation>No se pudieron leer de él algunos de tus favoritos. Se ha conservado tu progreso de visualización.</translation>
    </message>
    <message>
        <source>Some of your watch progress could not be read from it. Your favorites were kept.</source>
        <translation>No se pudo leer de él parte de tu progreso de visualización. Se han conservado tus favoritos.</translation>
    </message>
    <message>
        <source>Your favorites and watch progress were kept.</source>
        <translation>Se han conservado tus favoritos y tu progreso de visualización.</translation>
    </message>
    <message>
        <source>The tab and categories you last opened were not kept.</source>
        <translation>No se han conservado la pestaña ni las categorías que abriste por última vez.</translation>
    </message>
    <message>
        <source>Some changes you made before Ombrix Player last closed couldn&apos;t be saved.</source>
        <translation>Algunos cambios que hiciste antes del último cierre de Ombrix Player no se pudieron guardar.</translation>
    </message>
    <message>
        <source>Changes you made before Ombrix Player last closed have been saved.</source>
        <translation>Se han guardado los cambios que hiciste antes del último cierre de Ombrix Player.</translation>
    </message>
</context>
<context>
    <name>AppleOAuth</name>
    <message>
        <source>Failed to start local callback listener: %1</source>
        <translation>No se ha podido iniciar el receptor local de retorno: %1</translation>
    </message>
    <message>
        <source>Invalid sign-in callback request.</source>
        <translation>Solicitud de retorno de inicio de sesión no válida.</translation>
    </message>
    <message>
        <source>Sign-in callback missing query parameters.</source>
        <translation>Faltan los parámetros de consulta en el retorno de inicio de sesión.</translation>
    </message>
    <message>
        <source>Sign-in cancelled</source>
        <translation>Inicio de sesión cancelado</translation>
    </message>
    <message>
        <source>No changes were made. Close this tab and return to Ombrix Player.</source>
        <translation>No se ha realizado ningún cambio. Cierra esta pestaña y vuelve a Ombrix Player.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Sesión iniciada</translation>
    </message>
    <message>
        <source>You&apos;re signed in</source>
        <translation>Has iniciado sesión</translation>
    </message>
    <message>
        <source>Welcome back. You can return to Ombrix Player and continue.</source>
        <translation>Te damos la bienvenida de nuevo. Puedes volver a Ombrix Player y continuar.</translation>
    </message>
    <message>
        <source>Sign-in code missing from callback.</source>
        <translation>Falta el código de inicio de sesión en el retorno.</translation>
    </message>
    <message>
        <source>Sign in timed out. Please try again.</source>
        <translation>Se ha agotado el tiempo de inicio de sesión. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Missing sign-in code.</source>
        <translation>Falta el código de inicio de sesión.</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>No playlists yet.</source>
        <translation>Aún no hay listas de reproducción.</translation>
    </message>
    <message>
        <source>Add your first playlist to get started.</source>
        <translation>Añade tu primera lista de reproducción para empezar.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server</source>
        <translation>No se ha podido conectar con el servidor</translation>
    </message>
    <message>
        <source>Check your connection and try again.</source>
        <translation>Comprueba tu conexión e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Under maintenance</source>
        <translation>En mantenimiento</translation>
    </message>
    <message>
        <source>The service is briefly down for maintenance. Please try again shortly.</source>
        <translation>El servicio está en mantenimiento durante unos instantes. Inténtalo de nuevo en breve.</translation>
    </message>
    <message>
        <source>Loading playlists…</source>
        <translation>Cargando listas de reproducción…</translation>
    </message>
    <message>
        <source>Manage and switch between your saved sources.</source>
        <translation>Gestiona tus fuentes guardadas y cambia entre ellas.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Continue offline</source>
        <translation>Continuar sin conexión</translation>
    </message>
    <message>
        <source>New playlist</source>
        <translation>Nueva lista de reproducción</translation>
    </message>
    <message>
        <source>Add playlist</source>
        <translation>Añadir lista de reproducción</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Something went wrong on the server</source>
        <translation>Se ha producido un error en el servidor</translation>
    </message>
    <message>
        <source>Please try again in a moment.</source>
        <translation>Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load your playlists</source>
        <translation>No se han podido cargar tus listas de reproducción</translation>
    </message>
    <message>
        <source>Offline mode. Showing your saved playlists from cache.</source>
        <translation>Modo sin conexión. Se muestran tus listas de reproducción guardadas en la caché.</translation>
    </message>
    <message>
        <source>Not available in offline mode.</source>
        <translation>No disponible en modo sin conexión.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been added to your list.</source>
        <translation>«%1» se ha añadido a tu lista.</translation>
    </message>
    <message>
        <source>Delete playlist</source>
        <translation>Eliminar lista de reproducción</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?
This will remove the playlist and its local cache.</source>
        <translation>¿Seguro que quieres eliminar «%1»?
Se eliminarán la lista de reproducción y su caché local.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>Error al eliminar</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Contraseña parental</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Deleting this playlist&apos;s settings also removes its parental locks.

Enter the parental password to continue.</source>
        <translation>Al eliminar la configuración de esta lista de reproducción también se eliminan sus bloqueos parentales.

Introduce la contraseña parental para continuar.</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>The password is incorrect. Please try again.</source>
        <translation>La contraseña no es correcta. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Unlock playlist</source>
        <translation>Desbloquear lista de reproducción</translation>
    </message>
    <message>
        <source>Invalid playlist</source>
        <translation>Lista de reproducción no válida</translation>
    </message>
    <message>
        <source>This playlist&apos;s URL is missing the username or password needed to authenticate with the provider.</source>
        <translation>A la URL de esta lista de reproducción le faltan el nombre de usuario o la contraseña necesarios para autenticarse con el proveedor.</translation>
    </message>
    <message>
        <source>Credentials rejected</source>
        <translation>Credenciales rechazadas</translation>
    </message>
    <message>
        <source>The provider rejected this playlist&apos;s username and password.

Open the playlist&apos;s edit menu and double-check the credentials, or contact your provider if you believe they should still work.</source>
        <translation>El proveedor ha rechazado el nombre de usuario y la contraseña de esta lista de reproducción.

Abre el menú de edición de la lista de reproducción y revisa las credenciales, o ponte en contacto con tu proveedor si crees que deberían seguir funcionando.</translation>
    </message>
    <message>
        <source>Subscription expired</source>
        <translation>Suscripción caducada</translation>
    </message>
    <message>
        <source>Your subscription ended on %1.

</source>
        <translation>Tu suscripción finalizó el %1.

</translation>
    </message>
    <message>
        <source>Renew with your provider, then come back and try again.</source>
        <translation>Renueva la suscripción con tu proveedor y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Account banned</source>
        <translation>Cuenta bloqueada</translation>
    </message>
    <message>
        <source>The provider has permanently banned this account.

Contact your provider to find out why. We can&apos;t open the playlist while the account is in this state.</source>
        <translation>El proveedor ha bloqueado esta cuenta de forma permanente.

Ponte en contacto con tu proveedor para saber el motivo. No podemos abrir la lista de reproducción mientras la cuenta esté en este estado.</translation>
    </message>
    <message>
        <source>Account disabled</source>
        <translation>Cuenta desactivada</translation>
    </message>
    <message>
        <source>The provider has temporarily disabled this account.

This usually clears once the provider re-enables it. Try again later, or contact them if it persists.</source>
        <translation>El proveedor ha desactivado temporalmente esta cuenta.

Normalmente se soluciona cuando el proveedor la vuelve a activar. Inténtalo más tarde o ponte en contacto con él si el problema continúa.</translation>
    </message>
    <message>
        <source>Account not active</source>
        <translation>Cuenta no activa</translation>
    </message>
    <message>
        <source>

Provider message: %1</source>
        <translation>

Mensaje del proveedor: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach server</source>
        <translation>No se ha podido conectar con el servidor</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the server didn&apos;t respond. Check your network and try again.%1</source>
        <translation>No hemos podido verificar la cuenta de esta lista de reproducción porque el servidor no ha respondido. Comprueba tu red e inténtalo de nuevo.%1</translation>
    </message>
    <message>
        <source>You have 1 playlist in total.</source>
        <translation>Tienes 1 lista de reproducción en total.</translation>
    </message>
    <message numerus="yes">
        <source>You have %n playlists in total.</source>
        <translation>
            <numerusform>Tienes %n lista de reproducción en total.</numerusform>
            <numerusform>Tienes %n listas de reproducción en total.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your &lt;span style=&apos;color:%1;&apos;&gt;Playlists&lt;/span&gt;</source>
        <translation>Tus &lt;span style=&apos;color:%1;&apos;&gt;listas de reproducción&lt;/span&gt;</translation>
    </message>
    <message>
        <source>This playlist is password-protected.

Enter the password to open &quot;%1&quot;.</source>
        <translation>Esta lista de reproducción está protegida con contraseña.

Introduce la contraseña para abrir «%1».</translation>
    </message>
    <message>
        <source>This playlist is password-protected.

Enter the password to edit &quot;%1&quot;.</source>
        <translation>Esta lista de reproducción está protegida con contraseña.

Introduce la contraseña para editar «%1».</translation>
    </message>
    <message>
        <source>This playlist is password-protected.

Enter the password to delete &quot;%1&quot;.</source>
        <translation>Esta lista de reproducción está protegida con contraseña.

Introduce la contraseña para eliminar «%1».</translation>
    </message>
    <message>
        <source>The provider returned an unexpected status for this account, so we can&apos;t open the playlist right now.</source>
        <translation>El proveedor ha devuelto un estado inesperado para esta cuenta, por lo que ahora mismo no podemos abrir la lista de reproducción.</translation>
    </message>
    <message>
        <source>The provider returned an unexpected status (&quot;%1&quot;) for this account, so we can&apos;t open the playlist right now.</source>
        <translation>El proveedor ha devuelto un estado inesperado («%1») para esta cuenta, por lo que ahora mismo no podemos abrir la lista de reproducción.</translation>
    </message>
    <message>
        <source>The request was cancelled.</source>
        <translation>La solicitud se canceló.</translation>
    </message>
    <message>
        <source>Your saved playlists could not be read.</source>
        <translation>No se pudieron leer tus listas guardadas.</translation>
    </message>
    <message>
        <source>Connect to the internet once to download them again.</source>
        <translation>Conéctate a internet una vez para volver a descargarlas.</translation>
    </message>
</context>
<context>
    <name>GoogleOAuth</name>
    <message>
        <source>Failed to start local callback listener: %1</source>
        <translation>No se ha podido iniciar el receptor local de retorno: %1</translation>
    </message>
    <message>
        <source>Invalid OAuth callback request.</source>
        <translation>Solicitud de retorno de OAuth no válida.</translation>
    </message>
    <message>
        <source>OAuth callback missing query parameters.</source>
        <translation>Faltan los parámetros de consulta en el retorno de OAuth.</translation>
    </message>
    <message>
        <source>Sign-in cancelled</source>
        <translation>Inicio de sesión cancelado</translation>
    </message>
    <message>
        <source>No changes were made. Close this tab and return to Ombrix Player.</source>
        <translation>No se ha realizado ningún cambio. Cierra esta pestaña y vuelve a Ombrix Player.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Sesión iniciada</translation>
    </message>
    <message>
        <source>You&apos;re signed in</source>
        <translation>Has iniciado sesión</translation>
    </message>
    <message>
        <source>Welcome back. You can return to Ombrix Player and continue.</source>
        <translation>Te damos la bienvenida de nuevo. Puedes volver a Ombrix Player y continuar.</translation>
    </message>
    <message>
        <source>Token exchange failed: %1</source>
        <translation>Error en el intercambio de token: %1</translation>
    </message>
    <message>
        <source>Google did not return an id_token.</source>
        <translation>Google no ha devuelto un id_token.</translation>
    </message>
    <message>
        <source>State mismatch.</source>
        <translation>La respuesta no coincide con la solicitud.</translation>
    </message>
    <message>
        <source>OAuth state mismatch.</source>
        <translation>La respuesta de inicio de sesión no coincide con la solicitud (estado OAuth distinto).</translation>
    </message>
    <message>
        <source>Missing authorization code.</source>
        <translation>Falta el código de autorización.</translation>
    </message>
    <message>
        <source>Authorization code missing from callback.</source>
        <translation>Falta el código de autorización en la respuesta del navegador.</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Your playlists,</source>
        <translation>Tus listas de reproducción,</translation>
    </message>
    <message>
        <source>anywhere.</source>
        <translation>en cualquier lugar.</translation>
    </message>
    <message>
        <source>Cloud-stored M3U playlists you can reach from any of your devices. No exports, no re-pasting links.</source>
        <translation>Listas de reproducción M3U guardadas en la nube a las que puedes acceder desde cualquiera de tus dispositivos. Sin exportar ni volver a pegar enlaces.</translation>
    </message>
    <message>
        <source>One cloud, every device</source>
        <translation>Una nube, todos tus dispositivos</translation>
    </message>
    <message>
        <source>Save once, sign in anywhere. No re-pasting, no setup.</source>
        <translation>Guarda una vez e inicia sesión en cualquier lugar. Sin volver a pegar nada ni configurar.</translation>
    </message>
    <message>
        <source>Built-in security</source>
        <translation>Seguridad integrada</translation>
    </message>
    <message>
        <source>Two-factor auth, OAuth, and active device control.</source>
        <translation>Autenticación en dos pasos, OAuth y control de dispositivos activos.</translation>
    </message>
    <message>
        <source>Fast, clean, private</source>
        <translation>Rápido, limpio y privado</translation>
    </message>
    <message>
        <source>No ads, no tracking. Just your playlists.</source>
        <translation>Sin anuncios ni rastreo. Solo tus listas de reproducción.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>¿No tienes cuenta?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Registrarse</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Iniciar sesión con Google</translation>
    </message>
    <message>
        <source>Sign in with Apple</source>
        <translation>Iniciar sesión con Apple</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>¿Has olvidado la contraseña?</translation>
    </message>
    <message>
        <source>Go to homepage</source>
        <translation>Ir a la página de inicio</translation>
    </message>
    <message>
        <source>or continue with email</source>
        <translation>o continúa con el correo electrónico</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>you@example.com</source>
        <translation>tu@ejemplo.com</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Your password</source>
        <translation>Tu contraseña</translation>
    </message>
    <message>
        <source>Show / hide password</source>
        <translation>Mostrar/ocultar contraseña</translation>
    </message>
    <message>
        <source>Email is required.</source>
        <translation>El correo electrónico es obligatorio.</translation>
    </message>
    <message>
        <source>A valid email is required.</source>
        <translation>Se necesita un correo electrónico válido.</translation>
    </message>
    <message>
        <source>Password is required.</source>
        <translation>La contraseña es obligatoria.</translation>
    </message>
    <message>
        <source>Password must be at least 6 characters.</source>
        <translation>La contraseña debe tener al menos 6 caracteres.</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>Iniciando sesión…</translation>
    </message>
    <message>
        <source>Finish signing in in your browser.</source>
        <translation>Termina de iniciar sesión en el navegador.</translation>
    </message>
    <message>
        <source>Connection problem</source>
        <translation>Problema de conexión</translation>
    </message>
    <message>
        <source>Server problem</source>
        <translation>Problema del servidor</translation>
    </message>
    <message>
        <source>Email not verified</source>
        <translation>Correo electrónico no verificado</translation>
    </message>
    <message>
        <source>Apple sign in failed</source>
        <translation>Error al iniciar sesión con Apple</translation>
    </message>
    <message>
        <source>Google sign in failed</source>
        <translation>Error al iniciar sesión con Google</translation>
    </message>
    <message>
        <source>Sign in failed</source>
        <translation>Error al iniciar sesión</translation>
    </message>
</context>
<context>
    <name>QXmlStream</name>
    <message>
        <source>Encountered incorrectly encoded content.</source>
        <translation>Se ha encontrado contenido con una codificación incorrecta.</translation>
    </message>
    <message>
        <source>Entity expands to more characters than the entity expansion limit.</source>
        <translation>La entidad se expande a más caracteres que el límite de expansión de entidades.</translation>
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
        <translation>Claro</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>Niebla</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Salvia</translation>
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
        <translation>Amanecer</translation>
    </message>
    <message>
        <source>Gruvbox Light</source>
        <translation>Gruvbox Light</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Nieve</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>Medianoche</translation>
    </message>
    <message>
        <source>Fjord</source>
        <translation>Fiordo</translation>
    </message>
    <message>
        <source>Mocha</source>
        <translation>Moca</translation>
    </message>
    <message>
        <source>Abyss</source>
        <translation>Abismo</translation>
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
        <translation>Actualización crítica necesaria</translation>
    </message>
    <message>
        <source>Ombrix Player needs to install a critical update before you can continue.</source>
        <translation>Ombrix Player necesita instalar una actualización crítica antes de que puedas continuar.</translation>
    </message>
</context>
<context>
    <name>app::PlaylistSession</name>
    <message>
        <source>This playlist is missing a public identifier from the server. Refresh the playlists list and try again.</source>
        <translation>A esta lista de reproducción le falta un identificador público del servidor. Actualiza las listas de reproducción e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Could not open the local cache for this playlist.</source>
        <translation>No se ha podido abrir la caché local de esta lista de reproducción.</translation>
    </message>
    <message>
        <source>This playlist has no offline content yet.
Connect once to download it, then it will be available offline.</source>
        <translation>Esta lista de reproducción aún no tiene contenido sin conexión.
Conéctate una vez para descargarlo y después estará disponible sin conexión.</translation>
    </message>
    <message>
        <source>Downloading playlist</source>
        <translation>Descargando lista de reproducción</translation>
    </message>
    <message>
        <source>%1 / %2  ·  %3%</source>
        <translation>%1 / %2  ·  %3%</translation>
    </message>
    <message>
        <source>The server returned an empty playlist.</source>
        <translation>El servidor ha devuelto una lista de reproducción vacía.</translation>
    </message>
    <message>
        <source>Parsing playlist</source>
        <translation>Analizando lista de reproducción</translation>
    </message>
    <message>
        <source>Parsing %1  ·  0.0s</source>
        <translation>Analizando %1  ·  0,0 s</translation>
    </message>
    <message>
        <source>This URL does not appear to be a valid M3U playlist.</source>
        <translation>Esta URL no parece ser una lista de reproducción M3U válida.</translation>
    </message>
    <message>
        <source>Playlist downloaded but contains no entries.</source>
        <translation>La lista de reproducción se ha descargado, pero no contiene entradas.</translation>
    </message>
    <message>
        <source>Couldn&apos;t import the playlist. The cache file may be locked or the disk may be full.</source>
        <translation>No se ha podido importar la lista de reproducción. Es posible que el archivo de caché esté bloqueado o que el disco esté lleno.</translation>
    </message>
    <message>
        <source>Finishing up</source>
        <translation>Finalizando</translation>
    </message>
    <message>
        <source>Saving to local cache</source>
        <translation>Guardando en la caché local</translation>
    </message>
    <message>
        <source>Couldn&apos;t finish saving this playlist to the cache.</source>
        <translation>No se ha podido terminar de guardar esta lista de reproducción en la caché.</translation>
    </message>
    <message>
        <source>This playlist URL is not valid.</source>
        <translation>La URL de esta lista de reproducción no es válida.</translation>
    </message>
    <message>
        <source>Connecting to server…</source>
        <translation>Conectando con el servidor…</translation>
    </message>
    <message>
        <source>The server rejected the credentials for this playlist.</source>
        <translation>El servidor ha rechazado las credenciales de esta lista de reproducción.</translation>
    </message>
    <message>
        <source>Saving %L1 categories</source>
        <translation>Guardando %L1 categorías</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1 categories to the cache.</source>
        <translation>No se han podido guardar %1 categorías en la caché.</translation>
    </message>
    <message>
        <source>Loading Live TV</source>
        <translation>Cargando TV en directo</translation>
    </message>
    <message>
        <source>GET get_live_categories</source>
        <translation>GET get_live_categories</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>TV en directo</translation>
    </message>
    <message>
        <source>Loading channels</source>
        <translation>Cargando canales</translation>
    </message>
    <message>
        <source>GET get_live_streams</source>
        <translation>GET get_live_streams</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Live TV channels to the cache. The cache file may be locked.</source>
        <translation>No se han podido guardar los canales de TV en directo en la caché. Es posible que el archivo de caché esté bloqueado.</translation>
    </message>
    <message>
        <source>Loading Movies</source>
        <translation>Cargando películas</translation>
    </message>
    <message>
        <source>GET get_vod_categories</source>
        <translation>GET get_vod_categories</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Películas</translation>
    </message>
    <message>
        <source>Loading movies</source>
        <translation>Cargando películas</translation>
    </message>
    <message>
        <source>GET get_vod_streams</source>
        <translation>GET get_vod_streams</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Movies to the cache. The cache file may be locked.</source>
        <translation>No se han podido guardar las películas en la caché. Es posible que el archivo de caché esté bloqueado.</translation>
    </message>
    <message>
        <source>Loading Series</source>
        <translation>Cargando series</translation>
    </message>
    <message>
        <source>GET get_series_categories</source>
        <translation>GET get_series_categories</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Loading series</source>
        <translation>Cargando series</translation>
    </message>
    <message>
        <source>GET get_series</source>
        <translation>GET get_series</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Series to the cache. The cache file may be locked.</source>
        <translation>No se han podido guardar las series en la caché. Es posible que el archivo de caché esté bloqueado.</translation>
    </message>
    <message>
        <source>0 / %L1  ·  0%</source>
        <translation>0 / %L1  ·  0%</translation>
    </message>
    <message>
        <source>The server returned an error while syncing.</source>
        <translation>El servidor ha devuelto un error durante la sincronización.</translation>
    </message>
    <message>
        <source>The playlist address must start with http:// or https://.</source>
        <translation>La dirección de la lista de reproducción debe empezar por http:// o https://.</translation>
    </message>
    <message>
        <source>The reply to %1 is not a readable list (%2).</source>
        <translation>La respuesta a %1 no es una lista legible (%2).</translation>
    </message>
    <message>
        <source>The operation was cancelled before it finished.</source>
        <translation>La operación se canceló antes de terminar.</translation>
    </message>
    <message>
        <source>Unknown failure.</source>
        <translation>Error desconocido.</translation>
    </message>
    <message>
        <source>The local cache for this playlist could not be read. Use Reload cache or Delete cache to start a fresh one.</source>
        <translation>No se pudo leer la caché local de esta lista. Usa «Recargar caché» o «Borrar caché» para empezar una nueva.</translation>
    </message>
    <message>
        <source>The playlist download was cut off before the end. Nothing was changed; open the playlist again to retry.</source>
        <translation>La descarga de la lista de reproducción se cortó antes del final. No se ha cambiado nada; vuelve a abrir la lista de reproducción para reintentarlo.</translation>
    </message>
    <message numerus="yes">
        <source>The server didn&apos;t respond within %n seconds. Check your connection or try again.</source>
        <translation>
            <numerusform>El servidor no ha respondido en %n segundo. Comprueba tu conexión o inténtalo de nuevo.</numerusform>
            <numerusform>El servidor no ha respondido en %n segundos. Comprueba tu conexión o inténtalo de nuevo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading playlist again to confirm it</source>
        <translation>Descargando de nuevo la lista de reproducción para comprobarla</translation>
    </message>
    <message>
        <source>The playlist download arrived damaged. Nothing was changed; open the playlist again to retry.</source>
        <translation>La descarga de la lista de reproducción llegó dañada. No se ha cambiado nada; vuelve a abrir la lista de reproducción para reintentarlo.</translation>
    </message>
    <message>
        <source>The playlist download may have been cut off: two downloads of it differed. Nothing was changed; open the playlist again to retry.</source>
        <translation>Es posible que la descarga de la lista de reproducción se cortara: dos descargas de la misma no coincidían. No se ha cambiado nada; vuelve a abrir la lista de reproducción para reintentarlo.</translation>
    </message>
    <message numerus="yes">
        <source>The server went silent for %n seconds while syncing. Check your connection or try again.</source>
        <translation>
            <numerusform>El servidor dejó de enviar datos durante %n segundo mientras se sincronizaba. Comprueba tu conexión o inténtalo de nuevo.</numerusform>
            <numerusform>El servidor dejó de enviar datos durante %n segundos mientras se sincronizaba. Comprueba tu conexión o inténtalo de nuevo.</numerusform>
        </translation>
    </message>
    <message>
        <source>The server sent the playlist compressed in a form this program cannot read. Nothing was changed; ask your provider for a plain or gzip-compressed playlist.</source>
        <translation>El servidor envió la lista de reproducción en un formato comprimido que este programa no puede leer. No se ha cambiado nada; pide a tu proveedor una lista de reproducción sin comprimir o comprimida con gzip.</translation>
    </message>
    <message>
        <source>The playlist is larger than the allowed %1 once decompressed. Nothing was changed; ask your provider for a smaller playlist, for example one with live channels only.</source>
        <translation>Una vez descomprimida, la lista de reproducción supera el tamaño permitido de %1. No se ha cambiado nada; pide a tu proveedor una lista de reproducción más pequeña, por ejemplo solo con los canales en directo.</translation>
    </message>
    <message>
        <source>The provider refused a second download, which is needed to confirm that the playlist arrived whole. Your stored channels were kept; open the playlist again later and the new list will be confirmed.</source>
        <translation>El proveedor rechazó una segunda descarga, necesaria para confirmar que la lista de reproducción llegó completa. Se han conservado tus canales guardados; vuelve a abrir la lista de reproducción más tarde y se confirmará la nueva lista.</translation>
    </message>
    <message>
        <source>The playlist&apos;s address or type changed, but its stored channels couldn&apos;t be cleared</source>
        <translation>La dirección o el tipo de la lista de reproducción ha cambiado, pero no se han podido borrar sus canales guardados</translation>
    </message>
    <message>
        <source>The playlist&apos;s address or type changed, but its stored channels couldn&apos;t be cleared. Open the playlist again to retry.</source>
        <translation>La dirección o el tipo de la lista de reproducción ha cambiado, pero no se han podido borrar sus canales guardados. Vuelve a abrir la lista de reproducción para reintentarlo.</translation>
    </message>
    <message>
        <source>%1: the disk is full. Free some disk space, then open the playlist again.</source>
        <translation>%1: el disco está lleno. Libera espacio en el disco y vuelve a abrir la lista de reproducción.</translation>
    </message>
    <message>
        <source>%1: the cache file is read-only. Make the program&apos;s data folder writable, then open the playlist again.</source>
        <translation>%1: el archivo de caché es de solo lectura. Permite la escritura en la carpeta de datos del programa y vuelve a abrir la lista de reproducción.</translation>
    </message>
    <message>
        <source>%1: the local cache for this playlist is damaged. Use Reload cache or Delete cache to start a fresh one.</source>
        <translation>%1: la caché local de esta lista está dañada. Usa «Recargar caché» o «Borrar caché» para empezar una nueva.</translation>
    </message>
    <message>
        <source>%1: the disk reported an error. Check the disk, then open the playlist again.</source>
        <translation>%1: el disco ha notificado un error. Comprueba el disco y vuelve a abrir la lista de reproducción.</translation>
    </message>
    <message>
        <source>%1: another task held the cache file for too long. Open the playlist again to retry.</source>
        <translation>%1: otra tarea ha ocupado el archivo de caché demasiado tiempo. Vuelve a abrir la lista de reproducción para reintentarlo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the playlist to the cache</source>
        <translation>No se ha podido guardar la lista de reproducción en la caché</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1 categories to the cache</source>
        <translation>No se han podido guardar %1 categorías en la caché</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Live TV channels to the cache</source>
        <translation>No se han podido guardar los canales de TV en directo en la caché</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Movies to the cache</source>
        <translation>No se han podido guardar las películas en la caché</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Series to the cache</source>
        <translation>No se han podido guardar las series en la caché</translation>
    </message>
    <message>
        <source>Could not open the local cache for this playlist</source>
        <translation>No se ha podido abrir la caché local de esta lista de reproducción</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the local cache for writing</source>
        <translation>No se ha podido abrir la caché local para escribir</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the local cache for writing.</source>
        <translation>No se ha podido abrir la caché local para escribir.</translation>
    </message>
    <message>
        <source>the playlist&apos;s saved state</source>
        <translation>el estado guardado de la lista</translation>
    </message>
    <message>
        <source>your favorites</source>
        <translation>tus favoritos</translation>
    </message>
    <message>
        <source>your watch progress</source>
        <translation>tu progreso de reproducción</translation>
    </message>
    <message>
        <source>the playlist&apos;s categories</source>
        <translation>las categorías de la lista</translation>
    </message>
    <message>
        <source>the playlist&apos;s groups</source>
        <translation>los grupos de la lista</translation>
    </message>
    <message>
        <source>the stored channels, movies and series</source>
        <translation>los canales, películas y series guardados</translation>
    </message>
    <message>
        <source>the stored channels</source>
        <translation>los canales guardados</translation>
    </message>
    <message>
        <source>Part of the local cache for this playlist is damaged: %1. Use Reload cache to start a fresh cache that keeps what can still be read.</source>
        <translation>Parte de la caché local de esta lista está dañada: %1. Usa «Recargar caché» para empezar una caché nueva que conserve lo que aún se pueda leer.</translation>
    </message>
    <message>
        <source>the program guide</source>
        <translation>la guía de programación</translation>
    </message>
</context>
<context>
    <name>app::UpdateDownloader</name>
    <message>
        <source>Could not create the download file (%1).</source>
        <translation>No se ha podido crear el archivo de descarga (%1).</translation>
    </message>
    <message>
        <source>The downloaded file is incomplete (%1 of %2 bytes).</source>
        <translation>El archivo descargado está incompleto (%1 de %2 bytes).</translation>
    </message>
    <message>
        <source>Could not write the download to disk (%1).</source>
        <translation>No se ha podido escribir la descarga en el disco (%1).</translation>
    </message>
    <message>
        <source>The download server responded with HTTP %1.</source>
        <translation>El servidor de descarga ha respondido con HTTP %1.</translation>
    </message>
    <message>
        <source>The download failed (%1).</source>
        <translation>La descarga ha fallado (%1).</translation>
    </message>
    <message>
        <source>The downloaded file failed its integrity check.</source>
        <translation>El archivo descargado no ha superado la comprobación de integridad.</translation>
    </message>
    <message>
        <source>Could not save the installer (%1).</source>
        <translation>No se ha podido guardar el instalador (%1).</translation>
    </message>
</context>
<context>
    <name>guide::EpgWorker</name>
    <message>
        <source>Could not open local cache.</source>
        <translation>No se ha podido abrir la caché local.</translation>
    </message>
    <message>
        <source>Invalid EPG URL.</source>
        <translation>URL de EPG no válida.</translation>
    </message>
    <message>
        <source>Could not update local cache.</source>
        <translation>No se ha podido actualizar la caché local.</translation>
    </message>
    <message>
        <source>Could not process the program guide.</source>
        <translation>No se ha podido procesar la guía de programación.</translation>
    </message>
    <message>
        <source>Empty EPG response.</source>
        <translation>Respuesta EPG vacía.</translation>
    </message>
    <message>
        <source>The program guide contains no programmes.</source>
        <translation>La guía de programación no contiene programas.</translation>
    </message>
    <message>
        <source>The program guide could not be read completely (%1).</source>
        <translation>No se pudo leer la guía de programación completa (%1).</translation>
    </message>
    <message>
        <source>Database transaction failed to start.</source>
        <translation>No se pudo iniciar la transacción de la base de datos.</translation>
    </message>
    <message>
        <source>Meta write failed.</source>
        <translation>No se pudo guardar el estado de la guía.</translation>
    </message>
    <message>
        <source>Empty gzip body.</source>
        <translation>Contenido gzip vacío.</translation>
    </message>
    <message>
        <source>Gzip stream truncated.</source>
        <translation>El flujo gzip está truncado.</translation>
    </message>
    <message>
        <source>Gzip decompression failed: %1</source>
        <translation>Error al descomprimir gzip: %1</translation>
    </message>
    <message>
        <source>The program guide is larger than the allowed %1 once decompressed.</source>
        <translation>Una vez descomprimida, la guía de programación supera el tamaño permitido de %1.</translation>
    </message>
    <message>
        <source>The last guide update was interrupted.</source>
        <translation>La última actualización de la guía de programación se interrumpió.</translation>
    </message>
    <message>
        <source>The program guide came compressed in a form this program cannot read (%1).</source>
        <translation>La guía de programación llegó comprimida en un formato que este programa no puede leer (%1).</translation>
    </message>
    <message>
        <source>Could not save the program guide: the disk is full. Free some disk space, then try again.</source>
        <translation>No se ha podido guardar la guía de programación: el disco está lleno. Libera espacio en el disco y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Could not save the program guide: the cache file is read-only. Make the program&apos;s data folder writable, then try again.</source>
        <translation>No se ha podido guardar la guía de programación: el archivo de caché es de solo lectura. Permite la escritura en la carpeta de datos del programa y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Could not save the program guide: the local cache for this playlist is damaged. Use Reload cache or Delete cache to start a fresh one.</source>
        <translation>No se ha podido guardar la guía de programación: la caché local de esta lista está dañada. Usa «Recargar caché» o «Borrar caché» para empezar una nueva.</translation>
    </message>
    <message>
        <source>Could not save the program guide: the disk reported an error. Check the disk, then try again.</source>
        <translation>No se ha podido guardar la guía de programación: el disco ha notificado un error. Comprueba el disco y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Could not save the program guide: another task held the cache file for too long.</source>
        <translation>No se ha podido guardar la guía de programación: otra tarea ha ocupado el archivo de caché demasiado tiempo.</translation>
    </message>
</context>
<context>
    <name>human</name>
    <message>
        <source>Bad request format (HTTP 400). The server didn&apos;t understand the request.</source>
        <translation>Formato de solicitud incorrecto (HTTP 400). El servidor no ha entendido la solicitud.</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP 401). Check your username and password.</source>
        <translation>Error de autenticación (HTTP 401). Comprueba tu nombre de usuario y contraseña.</translation>
    </message>
    <message>
        <source>Payment required (HTTP 402). Your subscription may be inactive.</source>
        <translation>Pago necesario (HTTP 402). Es posible que tu suscripción no esté activa.</translation>
    </message>
    <message>
        <source>Access denied (HTTP 403). Your account may be expired or your IP may be blocked.</source>
        <translation>Acceso denegado (HTTP 403). Es posible que tu cuenta haya caducado o que tu IP esté bloqueada.</translation>
    </message>
    <message>
        <source>The playlist URL was not found on the server (HTTP 404).</source>
        <translation>No se ha encontrado la URL de la lista de reproducción en el servidor (HTTP 404).</translation>
    </message>
    <message>
        <source>The server doesn&apos;t allow this method (HTTP 405).</source>
        <translation>El servidor no permite este método (HTTP 405).</translation>
    </message>
    <message>
        <source>The server can&apos;t return the playlist in a usable format (HTTP 406).</source>
        <translation>El servidor no puede devolver la lista de reproducción en un formato utilizable (HTTP 406).</translation>
    </message>
    <message>
        <source>Proxy authentication required (HTTP 407).</source>
        <translation>Se requiere autenticación del proxy (HTTP 407).</translation>
    </message>
    <message>
        <source>The server timed out waiting for the request (HTTP 408).</source>
        <translation>Se ha agotado el tiempo de espera del servidor para la solicitud (HTTP 408).</translation>
    </message>
    <message>
        <source>Request conflicts with the server&apos;s state (HTTP 409).</source>
        <translation>La solicitud entra en conflicto con el estado del servidor (HTTP 409).</translation>
    </message>
    <message>
        <source>The playlist is permanently gone from the server (HTTP 410).</source>
        <translation>La lista de reproducción ya no está disponible en el servidor de forma permanente (HTTP 410).</translation>
    </message>
    <message>
        <source>The server requires a content length (HTTP 411).</source>
        <translation>El servidor requiere una longitud de contenido (HTTP 411).</translation>
    </message>
    <message>
        <source>A precondition failed (HTTP 412).</source>
        <translation>Ha fallado una condición previa (HTTP 412).</translation>
    </message>
    <message>
        <source>Request is too large (HTTP 413).</source>
        <translation>La solicitud es demasiado grande (HTTP 413).</translation>
    </message>
    <message>
        <source>Request URL is too long (HTTP 414).</source>
        <translation>La URL de la solicitud es demasiado larga (HTTP 414).</translation>
    </message>
    <message>
        <source>Unsupported content type (HTTP 415).</source>
        <translation>Tipo de contenido no admitido (HTTP 415).</translation>
    </message>
    <message>
        <source>Requested range can&apos;t be satisfied (HTTP 416).</source>
        <translation>No se puede satisfacer el rango solicitado (HTTP 416).</translation>
    </message>
    <message>
        <source>The server couldn&apos;t meet the request&apos;s expectations (HTTP 417).</source>
        <translation>El servidor no ha podido cumplir las expectativas de la solicitud (HTTP 417).</translation>
    </message>
    <message>
        <source>The request was sent to the wrong server (HTTP 421).</source>
        <translation>La solicitud se ha enviado al servidor equivocado (HTTP 421).</translation>
    </message>
    <message>
        <source>The server understood the request but can&apos;t process it (HTTP 422).</source>
        <translation>El servidor ha entendido la solicitud, pero no puede procesarla (HTTP 422).</translation>
    </message>
    <message>
        <source>The resource is locked (HTTP 423).</source>
        <translation>El recurso está bloqueado (HTTP 423).</translation>
    </message>
    <message>
        <source>The server won&apos;t process an early request (HTTP 425).</source>
        <translation>El servidor no procesará una solicitud anticipada (HTTP 425).</translation>
    </message>
    <message>
        <source>The server requires an upgraded protocol (HTTP 426).</source>
        <translation>El servidor requiere una versión actualizada del protocolo (HTTP 426).</translation>
    </message>
    <message>
        <source>The server requires a precondition (HTTP 428).</source>
        <translation>El servidor requiere una condición previa (HTTP 428).</translation>
    </message>
    <message>
        <source>Too many requests. Wait a moment and try again (HTTP 429).</source>
        <translation>Demasiadas solicitudes. Espera un momento e inténtalo de nuevo (HTTP 429).</translation>
    </message>
    <message>
        <source>Request headers are too large (HTTP 431).</source>
        <translation>Las cabeceras de la solicitud son demasiado grandes (HTTP 431).</translation>
    </message>
    <message>
        <source>The content is legally unavailable (HTTP 451).</source>
        <translation>El contenido no está disponible por motivos legales (HTTP 451).</translation>
    </message>
    <message>
        <source>The server crashed while processing the request (HTTP 500). Try again later.</source>
        <translation>El servidor ha fallado al procesar la solicitud (HTTP 500). Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>The server doesn&apos;t support this operation (HTTP 501).</source>
        <translation>El servidor no admite esta operación (HTTP 501).</translation>
    </message>
    <message>
        <source>Bad gateway. The server got a bad response from upstream (HTTP 502).</source>
        <translation>Puerta de enlace incorrecta. El servidor ha recibido una respuesta incorrecta del servidor de origen (HTTP 502).</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable (HTTP 503). Try again later.</source>
        <translation>El servidor no está disponible temporalmente (HTTP 503). Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>Gateway timed out (HTTP 504). Try again later.</source>
        <translation>Se ha agotado el tiempo de espera de la puerta de enlace (HTTP 504). Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>HTTP version not supported by the server (HTTP 505).</source>
        <translation>El servidor no admite la versión de HTTP (HTTP 505).</translation>
    </message>
    <message>
        <source>The server has a variant negotiation loop (HTTP 506).</source>
        <translation>El servidor tiene un bucle de negociación de variantes (HTTP 506).</translation>
    </message>
    <message>
        <source>The server is out of storage (HTTP 507).</source>
        <translation>El servidor no tiene espacio de almacenamiento (HTTP 507).</translation>
    </message>
    <message>
        <source>The server detected a request loop (HTTP 508).</source>
        <translation>El servidor ha detectado un bucle en la solicitud (HTTP 508).</translation>
    </message>
    <message>
        <source>The server requires further request extensions (HTTP 510).</source>
        <translation>El servidor requiere extensiones adicionales de la solicitud (HTTP 510).</translation>
    </message>
    <message>
        <source>Network authentication required (HTTP 511).</source>
        <translation>Se requiere autenticación de red (HTTP 511).</translation>
    </message>
    <message>
        <source>The server rejected the request (HTTP %1).</source>
        <translation>El servidor ha rechazado la solicitud (HTTP %1).</translation>
    </message>
    <message>
        <source>Server error (HTTP %1). Try again later.</source>
        <translation>Error del servidor (HTTP %1). Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>Unexpected HTTP response: %1</source>
        <translation>Respuesta HTTP inesperada: %1</translation>
    </message>
    <message>
        <source>Network request failed.</source>
        <translation>Error en la solicitud de red.</translation>
    </message>
    <message>
        <source>The server returned an unexpected response.</source>
        <translation>El servidor ha devuelto una respuesta inesperada.</translation>
    </message>
    <message>
        <source>The server refused the connection. It may be down or blocking your IP.</source>
        <translation>El servidor ha rechazado la conexión. Es posible que no esté disponible o que esté bloqueando tu IP.</translation>
    </message>
    <message>
        <source>The server closed the connection before the response was complete.</source>
        <translation>El servidor ha cerrado la conexión antes de completar la respuesta.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find the server. The URL may be wrong or you may be offline.</source>
        <translation>No se ha encontrado el servidor. Es posible que la URL sea incorrecta o que no tengas conexión.</translation>
    </message>
    <message>
        <source>Secure (HTTPS) connection failed. The certificate may be invalid or expired.</source>
        <translation>Error en la conexión segura (HTTPS). Es posible que el certificado no sea válido o haya caducado.</translation>
    </message>
    <message>
        <source>Your network connection is failing.</source>
        <translation>Tu conexión de red está fallando.</translation>
    </message>
    <message>
        <source>Background network requests are not allowed.</source>
        <translation>No se permiten solicitudes de red en segundo plano.</translation>
    </message>
    <message>
        <source>The server redirected too many times.</source>
        <translation>El servidor ha redirigido demasiadas veces.</translation>
    </message>
    <message>
        <source>The server redirected from HTTPS to HTTP, which is not allowed.</source>
        <translation>El servidor ha redirigido de HTTPS a HTTP, lo cual no está permitido.</translation>
    </message>
    <message>
        <source>An unknown network error occurred.</source>
        <translation>Se ha producido un error de red desconocido.</translation>
    </message>
    <message>
        <source>Proxy server error. Check your proxy settings.</source>
        <translation>Error del servidor proxy. Comprueba la configuración del proxy.</translation>
    </message>
    <message>
        <source>The requested operation isn&apos;t permitted on this content.</source>
        <translation>La operación solicitada no está permitida en este contenido.</translation>
    </message>
    <message>
        <source>The server asked us to resend the request, which can&apos;t be done safely.</source>
        <translation>El servidor ha pedido que se reenvíe la solicitud, pero no se puede hacer de forma segura.</translation>
    </message>
    <message>
        <source>Protocol error. The server&apos;s response is malformed.</source>
        <translation>Error de protocolo. La respuesta del servidor no tiene un formato válido.</translation>
    </message>
    <message>
        <source>Download timed out. The server stopped responding.</source>
        <translation>Se ha agotado el tiempo de descarga. El servidor ha dejado de responder.</translation>
    </message>
    <message>
        <source>Download timed out. The server didn&apos;t respond within 1 second.</source>
        <translation>Se ha agotado el tiempo de descarga. El servidor no ha respondido en 1 segundo.</translation>
    </message>
    <message numerus="yes">
        <source>Download timed out. The server didn&apos;t respond within %n seconds.</source>
        <translation>
            <numerusform>Se ha agotado el tiempo de descarga. El servidor no ha respondido en %n segundo.</numerusform>
            <numerusform>Se ha agotado el tiempo de descarga. El servidor no ha respondido en %n segundos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>net</name>
    <message>
        <source>The download is larger than the allowed %1.</source>
        <translation>La descarga supera el máximo permitido de %1.</translation>
    </message>
    <message numerus="yes">
        <source>The download did not finish within the allowed %n seconds.</source>
        <translation>
            <numerusform>La descarga no ha terminado en el tiempo permitido de %n segundo.</numerusform>
            <numerusform>La descarga no ha terminado en el tiempo permitido de %n segundos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The download was too slow: less than %1 arrived in %n seconds.</source>
        <translation>
            <numerusform>La descarga era demasiado lenta: llegaron menos de %1 en %n segundo.</numerusform>
            <numerusform>La descarga era demasiado lenta: llegaron menos de %1 en %n segundos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>net::SpeedTest</name>
    <message>
        <source>Couldn&apos;t reach the speed test server.</source>
        <translation>No se ha podido conectar con el servidor de la prueba de velocidad.</translation>
    </message>
    <message>
        <source>The speed test connection dropped.</source>
        <translation>Se ha perdido la conexión de la prueba de velocidad.</translation>
    </message>
</context>
<context>
    <name>oauthloopback</name>
    <message>
        <source>Bad Request</source>
        <translation>Solicitud incorrecta</translation>
    </message>
    <message>
        <source>Missing query parameters</source>
        <translation>Faltan parámetros de la solicitud</translation>
    </message>
</context>
<context>
    <name>player::CastOverlay</name>
    <message>
        <source>Still searching. Make sure your TV and this device are on the same network.</source>
        <translation>Seguimos buscando. Asegúrate de que tu televisor y este dispositivo están en la misma red.</translation>
    </message>
    <message>
        <source>Searching for cast devices...</source>
        <translation>Buscando dispositivos para enviar...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Cast to TV</source>
        <translation>Enviar a la TV</translation>
    </message>
</context>
<context>
    <name>player::EpisodePickerOverlay</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Previous season</source>
        <translation>Temporada anterior</translation>
    </message>
    <message>
        <source>Next season</source>
        <translation>Temporada siguiente</translation>
    </message>
    <message>
        <source>Browse seasons</source>
        <translation>Explorar temporadas</translation>
    </message>
    <message>
        <source>Seasons</source>
        <translation>Temporadas</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Episodios</translation>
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
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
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
        <translation>Multipantalla</translation>
    </message>
    <message>
        <source>No Streams Yet</source>
        <translation>Aún no hay streams</translation>
    </message>
    <message numerus="yes">
        <source>Right-click a live channel and choose Play in Multi Screen. Up to %n streams can play at once.</source>
        <translation>
            <numerusform>Haz clic con el botón derecho en un canal en directo y elige Reproducir en Multipantalla. Se puede reproducir hasta %n stream a la vez.</numerusform>
            <numerusform>Haz clic con el botón derecho en un canal en directo y elige Reproducir en Multipantalla. Se pueden reproducir hasta %n streams a la vez.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>player::PipPlaceholder</name>
    <message>
        <source>Playing in picture-in-picture</source>
        <translation>Reproduciendo en modo imagen en imagen</translation>
    </message>
</context>
<context>
    <name>player::PipWindow</name>
    <message>
        <source>Picture in Picture</source>
        <translation>Imagen en imagen</translation>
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
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>Cerrar reproductor</translation>
    </message>
    <message>
        <source>Episode %1</source>
        <translation>Episodio %1</translation>
    </message>
    <message>
        <source>Next episode %1</source>
        <translation>Siguiente episodio %1</translation>
    </message>
    <message>
        <source>Next episode</source>
        <translation>Siguiente episodio</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Could not play stream</source>
        <translation>No se ha podido reproducir el stream</translation>
    </message>
    <message>
        <source>Stream did not start</source>
        <translation>El stream no se ha iniciado</translation>
    </message>
    <message>
        <source>Timed out waiting for the stream</source>
        <translation>Se ha agotado el tiempo de espera del stream</translation>
    </message>
    <message>
        <source>The live source closed the connection.</source>
        <translation>La fuente en directo ha cerrado la conexión.</translation>
    </message>
    <message>
        <source>Casting unavailable</source>
        <translation>Envío no disponible</translation>
    </message>
    <message>
        <source>Chromecast is turned off on the VLC 4.0 engine because that build is not yet stable. This is a VLC limitation, not the app. Switch to VLC 3.0 in Settings; VLC 4.0 support will return with its stable release.</source>
        <translation>Chromecast está desactivado en el motor VLC 4.0 porque esa versión todavía no es estable. Es una limitación de VLC, no de la aplicación. Cambia a VLC 3.0 en Configuración; la compatibilidad con VLC 4.0 volverá con su versión estable.</translation>
    </message>
    <message>
        <source>Chromecast is not available on the VLC 2.x engine. Switch to the VLC 3.0 engine in Settings to cast.</source>
        <translation>Chromecast no está disponible en el motor VLC 2.x. Cambia al motor VLC 3.0 en Configuración para enviar contenido.</translation>
    </message>
    <message>
        <source>Casting is off</source>
        <translation>El envío está desactivado</translation>
    </message>
    <message>
        <source>Turn on Chromecast in Settings, then restart the app.</source>
        <translation>Activa Chromecast en Configuración y reinicia la aplicación.</translation>
    </message>
    <message>
        <source>Start playback first</source>
        <translation>Inicia primero la reproducción</translation>
    </message>
    <message>
        <source>Casting sends what you&apos;re watching to your TV. Open a channel or video first, then cast it. Devices on your network are discovered once playback starts.</source>
        <translation>La función de envío manda lo que estás viendo a tu televisor. Abre primero un canal o un vídeo y después envíalo. Los dispositivos de tu red se detectan cuando empieza la reproducción.</translation>
    </message>
    <message>
        <source>Casting to %1</source>
        <translation>Enviando a %1</translation>
    </message>
    <message>
        <source>Casting failed</source>
        <translation>Error al enviar</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the device. Back to local playback.</source>
        <translation>No se ha podido conectar con el dispositivo. Se vuelve a la reproducción local.</translation>
    </message>
    <message>
        <source>The stream ended without any picture or sound. It may be damaged or in a format that cannot be played. Try again later or ask your provider.</source>
        <translation>El stream terminó sin imagen ni sonido. Puede que esté dañado o en un formato que no se puede reproducir. Vuelve a intentarlo más tarde o consulta a tu proveedor.</translation>
    </message>
    <message>
        <source>Stream stopped early</source>
        <translation>El stream se detuvo antes de tiempo</translation>
    </message>
    <message>
        <source>The stream stopped at %1 of %2, before its end. The connection may have dropped or the file may be incomplete. Try again to continue watching.</source>
        <translation>El stream se detuvo en %1 de %2, antes del final. Puede que la conexión se haya cortado o que el archivo esté incompleto. Vuelve a intentarlo para seguir viendo.</translation>
    </message>
    <message>
        <source>The stream stopped before it reached %1 of %2. The connection may have dropped or the file may be incomplete. Try again to continue watching.</source>
        <translation>El stream se detuvo antes de llegar a %1 de %2. Puede que la conexión se haya cortado o que el archivo esté incompleto. Vuelve a intentarlo para seguir viendo.</translation>
    </message>
    <message>
        <source>Can&apos;t continue where you left off</source>
        <translation>No se puede seguir donde lo dejaste</translation>
    </message>
    <message>
        <source>This stream cannot jump to %1, so it plays from the start. Your place is kept.</source>
        <translation>Este stream no puede saltar a %1, así que se reproduce desde el principio. Tu posición se conserva.</translation>
    </message>
</context>
<context>
    <name>player::PlayerActionMenu</name>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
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
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Velocidad de reproducción</translation>
    </message>
    <message>
        <source>Track delay</source>
        <translation>Retardo de pista</translation>
    </message>
    <message>
        <source>Video settings</source>
        <translation>Configuración de vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Subtítulos</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
</context>
<context>
    <name>player::PlayerControlBar</name>
    <message>
        <source>Restart stream</source>
        <translation>Reiniciar stream</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Reproducir/Pausa</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>Pistas de audio</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>No hay pistas de audio</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Subtítulos</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Sin subtítulos</translation>
    </message>
    <message>
        <source>Exit picture in picture</source>
        <translation>Salir del modo imagen en imagen</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation>Imagen en imagen</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Silenciar/Activar sonido</translation>
    </message>
    <message>
        <source>Cast to device</source>
        <translation>Enviar a un dispositivo</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Velocidad de reproducción</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Información del stream</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Episodios</translation>
    </message>
    <message>
        <source>Channel list</source>
        <translation>Lista de canales</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>Ir al directo</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>player::PlayerEndedOverlay</name>
    <message>
        <source>Finished</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>Would you like to watch it again?</source>
        <translation>¿Quieres volver a verlo?</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Volver a ver</translation>
    </message>
</context>
<context>
    <name>player::PlayerTrackOverlay</name>
    <message>
        <source>Tracks</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>No hay pistas de audio</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Sin subtítulos</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Subtítulos</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Pista %1</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
</context>
<context>
    <name>player::ResumeOverlay</name>
    <message>
        <source>Continue watching?</source>
        <translation>¿Continuar viendo?</translation>
    </message>
    <message>
        <source>Continue · %1</source>
        <translation>Continuar · %1</translation>
    </message>
    <message>
        <source>You left off at %1.</source>
        <translation>Lo dejaste en %1.</translation>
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
        <translation>%1 corr. · %2 discont.</translation>
    </message>
    <message>
        <source>v %1 / a %2</source>
        <translation>v %1 / a %2</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En directo</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Película</translation>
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
        <translation>Abriendo</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Reproduciendo</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>Almacenando en búfer</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Estéreo</translation>
    </message>
    <message>
        <source>%1 ch</source>
        <translation>%1 canales</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Información del stream</translation>
    </message>
    <message>
        <source>SOURCE URL</source>
        <translation>URL DE ORIGEN</translation>
    </message>
    <message>
        <source>Stream type</source>
        <translation>Tipo de stream</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Relación de aspecto</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Velocidad de fotogramas</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Códec de vídeo</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Códec de audio</translation>
    </message>
    <message>
        <source>Channels</source>
        <comment>audio channels of the stream</comment>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Frecuencia de muestreo</translation>
    </message>
    <message>
        <source>Input bitrate</source>
        <translation>Tasa de bits de entrada</translation>
    </message>
    <message>
        <source>Demux bitrate</source>
        <translation>Tasa de bits de demux</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>Búfer</translation>
    </message>
    <message>
        <source>Dropped frames</source>
        <translation>Fotogramas perdidos</translation>
    </message>
    <message>
        <source>Displayed frames</source>
        <translation>Fotogramas mostrados</translation>
    </message>
    <message>
        <source>Lost audio buffers</source>
        <translation>Búferes de audio perdidos</translation>
    </message>
    <message>
        <source>Stream health</source>
        <translation>Estado del stream</translation>
    </message>
    <message>
        <source>Decoded</source>
        <translation>Decodificado</translation>
    </message>
    <message>
        <source>Data read</source>
        <translation>Datos leídos</translation>
    </message>
</context>
<context>
    <name>player::VideoSettingsOverlay</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>Save to playlist</source>
        <translation>Guardar en la lista de reproducción</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Aspecto</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Desentrelazado</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Ecualizador</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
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
        <translation>No se ha podido cargar libvlc desde %1</translation>
    </message>
    <message>
        <source>libvlc_new returned null</source>
        <translation>libvlc_new ha devuelto null</translation>
    </message>
    <message>
        <source>libvlc_media_player_new returned null</source>
        <translation>libvlc_media_player_new ha devuelto null</translation>
    </message>
    <message>
        <source>VLC playback error</source>
        <translation>Error de reproducción de VLC</translation>
    </message>
</context>
<context>
    <name>playlist</name>
    <message>
        <source>Not a valid M3U playlist (no #EXTM3U or entries)</source>
        <translation>No es una lista M3U válida (sin #EXTM3U ni entradas)</translation>
    </message>
    <message>
        <source>Cannot open file: %1</source>
        <translation>No se puede abrir el archivo: %1</translation>
    </message>
</context>
<context>
    <name>storage</name>
    <message>
        <source>Uncategorized</source>
        <translation>Sin categoría</translation>
    </message>
</context>
<context>
    <name>storage::SyncWorker</name>
    <message>
        <source>Clearing old cache</source>
        <translation>Borrando caché antigua</translation>
    </message>
    <message>
        <source>Saving categories</source>
        <translation>Guardando categorías</translation>
    </message>
    <message>
        <source>Saving channels</source>
        <translation>Guardando canales</translation>
    </message>
</context>
<context>
    <name>theme::scheme</name>
    <message>
        <source>Coral</source>
        <translation>Coral</translation>
    </message>
    <message>
        <source>Saffron</source>
        <translation>Azafrán</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Índigo</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Carmesí</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa intenso</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Cielo</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Ámbar</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>Pizarra</translation>
    </message>
</context>
<context>
    <name>xui::AccountView</name>
    <message>
        <source>General info</source>
        <translation>Información general</translation>
    </message>
    <message>
        <source>EPG settings</source>
        <translation>Ajustes de EPG</translation>
    </message>
    <message>
        <source>Playlist settings</source>
        <translation>Ajustes de la lista</translation>
    </message>
    <message>
        <source>Player settings</source>
        <translation>Ajustes del reproductor</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Conexiones</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personalizar</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Espera, por favor...</translation>
    </message>
</context>
<context>
    <name>xui::AppChromeBar</name>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Your playlist is updating</source>
        <translation>Tu lista de reproducción se está actualizando</translation>
    </message>
</context>
<context>
    <name>xui::CategoryBrowserView</name>
    <message>
        <source>Live</source>
        <translation>En directo</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Películas</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Search in category</source>
        <translation>Buscar en la categoría</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Todos los canales</translation>
    </message>
    <message>
        <source>All Movies</source>
        <translation>Todas las películas</translation>
    </message>
    <message>
        <source>All Series</source>
        <translation>Todas las series</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>Lock category</source>
        <translation>Bloquear categoría</translation>
    </message>
    <message>
        <source>Unlock category</source>
        <translation>Desbloquear categoría</translation>
    </message>
    <message>
        <source>Hide category</source>
        <translation>Ocultar categoría</translation>
    </message>
    <message>
        <source>Parental password required</source>
        <translation>Se requiere la contraseña parental</translation>
    </message>
    <message>
        <source>Set a parental password in Settings, under Parental control, before locking categories.</source>
        <translation>Establece una contraseña parental en Configuración, en Control parental, antes de bloquear categorías.</translation>
    </message>
    <message numerus="yes">
        <source>Search in %Ln categories</source>
        <translation>
            <numerusform>Buscar en %Ln categoría</numerusform>
            <numerusform>Buscar en %Ln categorías</numerusform>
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
        <translation>Tono (grados)</translation>
    </message>
    <message>
        <source>S</source>
        <comment>saturation</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>Saturation (%)</source>
        <translation>Saturación (%)</translation>
    </message>
    <message>
        <source>B</source>
        <comment>brightness</comment>
        <translation>B</translation>
    </message>
    <message>
        <source>Brightness (%)</source>
        <translation>Brillo (%)</translation>
    </message>
    <message>
        <source>R</source>
        <comment>red</comment>
        <translation>R</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>G</source>
        <comment>green</comment>
        <translation>V</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>B</source>
        <comment>blue</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
</context>
<context>
    <name>xui::ColorPickerField</name>
    <message>
        <source>Pick a color</source>
        <translation>Elegir un color</translation>
    </message>
</context>
<context>
    <name>xui::ConnectionsPanel</name>
    <message>
        <source>from playlist URL (HTTPS)</source>
        <translation>de la URL de la lista de reproducción (HTTPS)</translation>
    </message>
    <message>
        <source>from playlist URL</source>
        <translation>de la URL de la lista de reproducción</translation>
    </message>
    <message>
        <source>from server</source>
        <translation>del servidor</translation>
    </message>
    <message>
        <source>from server (HTTPS)</source>
        <translation>del servidor (HTTPS)</translation>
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
        <translation>Compatibilidad</translation>
    </message>
    <message>
        <source>Playlist API</source>
        <translation>API de la lista de reproducción</translation>
    </message>
    <message>
        <source>Sent when this app contacts your provider, including the playlist download and API calls.</source>
        <translation>Se envía cuando esta aplicación contacta con tu proveedor, incluidas la descarga de la lista de reproducción y las llamadas a la API.</translation>
    </message>
    <message>
        <source>HTTP User-Agent header sent when downloading the playlist and making API calls (live URLs, auth, catalog). Some providers block unknown agents; leave empty to use the app default.</source>
        <translation>Cabecera HTTP User-Agent que se envía al descargar la lista de reproducción y al hacer llamadas a la API (URL en directo, autenticación, catálogo). Algunos proveedores bloquean agentes desconocidos; déjalo vacío para usar el predeterminado de la aplicación.</translation>
    </message>
    <message>
        <source>Give up on a playlist or API request if no data arrives in time.</source>
        <translation>Abandonar una solicitud de lista de reproducción o de la API si no llegan datos a tiempo.</translation>
    </message>
    <message>
        <source>How long to wait for the first byte from a playlist or API request before treating it as failed. Increase on slow networks; zero uses the built-in default.</source>
        <translation>Cuánto tiempo esperar el primer byte de una solicitud de lista de reproducción o de la API antes de considerarla fallida. Auméntalo en redes lentas; cero usa el valor predeterminado integrado.</translation>
    </message>
    <message>
        <source>EPG</source>
        <translation>EPG</translation>
    </message>
    <message>
        <source>Sent when downloading the program guide for this playlist.</source>
        <translation>Se envía al descargar la guía de programación de esta lista de reproducción.</translation>
    </message>
    <message>
        <source>User-Agent for program guide downloads. Only some external XMLTV hosts check this header.</source>
        <translation>User-Agent para las descargas de la guía de programación. Solo algunos servidores XMLTV externos comprueban esta cabecera.</translation>
    </message>
    <message>
        <source>Give up on a guide download if it stalls without data.</source>
        <translation>Abandonar una descarga de la guía si se detiene sin recibir datos.</translation>
    </message>
    <message>
        <source>Same limit for guide downloads, which can be large and slow on busy providers.</source>
        <translation>El mismo límite para las descargas de la guía, que pueden ser grandes y lentas en proveedores saturados.</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Sent when fetching channel logos and poster artwork.</source>
        <translation>Se envía al obtener logotipos de canales y carátulas.</translation>
    </message>
    <message>
        <source>User-Agent for poster and channel logo requests. Useful when a CDN rejects the default agent.</source>
        <translation>User-Agent para las solicitudes de carátulas y logotipos de canales. Útil cuando una CDN rechaza el agente predeterminado.</translation>
    </message>
    <message>
        <source>Give up on an artwork download if it stalls without data.</source>
        <translation>Abandonar una descarga de imágenes si se detiene sin recibir datos.</translation>
    </message>
    <message>
        <source>Same limit for artwork downloads. Lower values fail faster on dead image links.</source>
        <translation>El mismo límite para las descargas de imágenes. Con valores más bajos, los enlaces de imágenes rotos fallan antes.</translation>
    </message>
    <message>
        <source>Endpoint the player connects to when streaming. The host you entered and the one the API reports can differ, in which case both are valid choices.</source>
        <translation>Punto de conexión al que se conecta el reproductor al hacer streaming. El servidor que introdujiste y el que indica la API pueden ser distintos; en ese caso, ambos son opciones válidas.</translation>
    </message>
    <message>
        <source>MPEG-TS and HLS use the standard /live/ path with the matching extension. Compatibility drops /live/ and the extension, useful when an ISP blocks the /live/ route.</source>
        <translation>MPEG-TS y HLS usan la ruta estándar /live/ con la extensión correspondiente. Compatibilidad elimina /live/ y la extensión, lo que resulta útil cuando un proveedor de Internet bloquea la ruta /live/.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Restablece estos campos a sus valores predeterminados y pulsa Guardar para aplicarlos</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Cambios pendientes · haz clic en Guardar para aplicarlos</translation>
    </message>
    <message>
        <source>Default · %1 s</source>
        <translation>Predeterminado · %1 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Live streaming</source>
        <translation>Streaming en directo</translation>
    </message>
    <message>
        <source>User agents</source>
        <translation>Agentes de usuario</translation>
    </message>
    <message>
        <source>Connection timeouts</source>
        <translation>Tiempos de espera de conexión</translation>
    </message>
    <message>
        <source>Stream host</source>
        <translation>Servidor de streams</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Mostrar información</translation>
    </message>
    <message>
        <source>Some providers expose a different host for streams than the API server you logged into. Pick the endpoint that actually plays for you. Changing host only affects live streams, not catalog sync.</source>
        <translation>Algunos proveedores ofrecen para los streams un servidor distinto del servidor de la API en el que iniciaste sesión. Elige el punto de conexión que realmente te funcione. Cambiar de servidor solo afecta a los streams en directo, no a la sincronización del catálogo.</translation>
    </message>
    <message>
        <source>Stream format</source>
        <translation>Formato del stream</translation>
    </message>
    <message>
        <source>Leave empty to use the default.</source>
        <translation>Déjalo vacío para usar el valor predeterminado.</translation>
    </message>
    <message>
        <source>(no endpoint available)</source>
        <translation>(no hay ningún punto de conexión disponible)</translation>
    </message>
    <message>
        <source>Could not save: the settings file cannot be written.</source>
        <translation>No se pudo guardar: no se puede escribir el archivo de ajustes.</translation>
    </message>
</context>
<context>
    <name>xui::CustomizePanel</name>
    <message>
        <source>Search result limit</source>
        <translation>Límite de resultados de búsqueda</translation>
    </message>
    <message>
        <source>How many matches each category shows for a search.</source>
        <translation>Cuántas coincidencias muestra cada categoría en una búsqueda.</translation>
    </message>
    <message>
        <source>Caps how many results appear per category (Live, Movies, Series) when you search. Higher values or Unlimited can slow searches on very large playlists. Takes effect on your next search.</source>
        <translation>Limita cuántos resultados aparecen por categoría (En directo, Películas, Series) al buscar. Con valores más altos o Ilimitado, las búsquedas pueden ser más lentas en listas de reproducción muy grandes. Se aplica en la siguiente búsqueda.</translation>
    </message>
    <message>
        <source>Confirm before closing the player</source>
        <translation>Confirmar antes de cerrar el reproductor</translation>
    </message>
    <message>
        <source>Ask before stopping a stream you are watching.</source>
        <translation>Preguntar antes de detener un stream que estás viendo.</translation>
    </message>
    <message>
        <source>When on, closing a movie or series while it is playing asks for confirmation first. Turn it off to close right away.</source>
        <translation>Si está activado, al cerrar una película o serie mientras se reproduce se pide confirmación. Desactívalo para cerrar al instante.</translation>
    </message>
    <message>
        <source>Auto play next episode</source>
        <translation>Reproducir automáticamente el siguiente episodio</translation>
    </message>
    <message>
        <source>Jump to the next episode automatically as the current one ends.</source>
        <translation>Pasar automáticamente al siguiente episodio cuando termine el actual.</translation>
    </message>
    <message>
        <source>When on, the next episode starts on its own shortly before the current one finishes. Applies to series, not movies or live.</source>
        <translation>Si está activado, el siguiente episodio empieza solo poco antes de que termine el actual. Se aplica a las series, no a las películas ni a la TV en directo.</translation>
    </message>
    <message>
        <source>Switch before the end</source>
        <translation>Cambiar antes del final</translation>
    </message>
    <message>
        <source>How many seconds before the end the next episode takes over.</source>
        <translation>Cuántos segundos antes del final empieza el siguiente episodio.</translation>
    </message>
    <message>
        <source>The next episode takes over this many seconds before the current one ends, so there is no gap between them.</source>
        <translation>El siguiente episodio empieza este número de segundos antes de que termine el actual, para que no haya pausa entre ellos.</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Mostrar información</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Restablece estos campos a sus valores predeterminados y pulsa Guardar para aplicarlos</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Cambios pendientes · haz clic en Guardar para aplicarlos</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Dialogs</source>
        <translation>Diálogos</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Ilimitado</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message numerus="yes">
        <source>%n results</source>
        <translation>
            <numerusform>%n resultado</numerusform>
            <numerusform>%n resultados</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not save: the settings file cannot be written.</source>
        <translation>No se pudo guardar: no se puede escribir el archivo de ajustes.</translation>
    </message>
</context>
<context>
    <name>xui::DetailMovieInfoPanel</name>
    <message>
        <source>Cast: %1</source>
        <translation>Reparto: %1</translation>
    </message>
    <message>
        <source>Director: %1</source>
        <translation>Director: %1</translation>
    </message>
</context>
<context>
    <name>xui::DetailPage</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>Cerrar reproductor</translation>
    </message>
    <message>
        <source>This will stop the stream you&apos;re watching. Are you sure?</source>
        <translation>Se detendrá el stream que estás viendo. ¿Seguro que quieres continuar?</translation>
    </message>
    <message>
        <source>Keep watching</source>
        <translation>Seguir viendo</translation>
    </message>
    <message>
        <source>Sleep timer · stops in %1</source>
        <translation>Temporizador de apagado · se detiene dentro de %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Temporizador de apagado</translation>
    </message>
    <message>
        <source>Could not build a URL for &quot;%1&quot;.</source>
        <translation>No se ha podido crear una URL para «%1».</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Getting information</source>
        <translation>Obteniendo información</translation>
    </message>
    <message>
        <source>Watch Trailer</source>
        <translation>Ver tráiler</translation>
    </message>
    <message>
        <source>Clear watch history</source>
        <translation>Borrar historial de reproducción</translation>
    </message>
    <message>
        <source>Scene preview</source>
        <translation>Vista previa de escenas</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Información del stream</translation>
    </message>
    <message>
        <source>Movie details cannot be loaded right now.</source>
        <translation>Ahora mismo no se pueden cargar los detalles de la película.</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>Sin conexión.</translation>
    </message>
    <message>
        <source>Series details cannot be loaded right now.</source>
        <translation>Ahora mismo no se pueden cargar los detalles de la serie.</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot; from your favorites.</source>
        <translation>No se ha podido quitar «%1» de tus favoritos.</translation>
    </message>
    <message>
        <source>Could not add &quot;%1&quot; to your favorites.</source>
        <translation>No se ha podido añadir «%1» a tus favoritos.</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>Forget your resume positions for every episode of &quot;%1&quot;? This cannot be undone.</source>
        <translation>¿Olvidar las posiciones de reanudación de todos los episodios de «%1»? Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Forget your resume position for &quot;%1&quot;? This cannot be undone.</source>
        <translation>¿Olvidar la posición de reanudación de «%1»? Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Watch history cleared.</source>
        <translation>Historial de reproducción borrado.</translation>
    </message>
    <message>
        <source>Playback stopped</source>
        <translation>Reproducción detenida</translation>
    </message>
    <message>
        <source>Your stream was stopped by the sleep timer.</source>
        <translation>El temporizador de apagado ha detenido tu stream.</translation>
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
        <translation>Reparto: %1</translation>
    </message>
    <message>
        <source>Director: %1</source>
        <translation>Director: %1</translation>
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
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>xui::EpgGuideDrawer</name>
    <message>
        <source>This channel has no EPG identifier, so no programme data is available.</source>
        <translation>Este canal no tiene identificador de EPG, por lo que no hay datos de programación disponibles.</translation>
    </message>
    <message>
        <source>Programme guide isn&apos;t available yet. Try again in a moment.</source>
        <translation>La guía de programación aún no está disponible. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>No programmes for this day.</source>
        <translation>No hay programas para este día.</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Mañana</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
    <message>
        <source>ddd, MMM d</source>
        <translation>ddd, d MMM</translation>
    </message>
    <message>
        <source>PROGRAM GUIDE</source>
        <translation>GUÍA DE PROGRAMACIÓN</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>xui::EpgNowNextStrip</name>
    <message>
        <source>Next</source>
        <comment>the programme that follows the one on air, not a button to go on</comment>
        <translation>A continuación</translation>
    </message>
</context>
<context>
    <name>xui::EpgSettingsPanel</name>
    <message>
        <source>Manual refresh</source>
        <translation>Actualización manual</translation>
    </message>
    <message>
        <source>Force re-download now.</source>
        <translation>Forzar una nueva descarga ahora.</translation>
    </message>
    <message>
        <source>Force the player to re-download the program guide for this playlist, even if the cache hasn&apos;t expired yet.</source>
        <translation>Obliga al reproductor a volver a descargar la guía de programación de esta lista de reproducción, aunque la caché aún no haya caducado.</translation>
    </message>
    <message>
        <source>Enable EPG fetching</source>
        <translation>Activar la descarga de la EPG</translation>
    </message>
    <message>
        <source>Download program guide data for this playlist.</source>
        <translation>Descargar los datos de la guía de programación de esta lista de reproducción.</translation>
    </message>
    <message>
        <source>Master switch for this playlist. When off the app stops downloading new program guide data but keeps anything already cached.</source>
        <translation>Interruptor general de esta lista de reproducción. Si está desactivado, la aplicación deja de descargar nuevos datos de la guía de programación, pero conserva lo que ya está en caché.</translation>
    </message>
    <message>
        <source>EPG source</source>
        <translation>Fuente de la EPG</translation>
    </message>
    <message>
        <source>Where this playlist&apos;s program guide comes from.</source>
        <translation>De dónde procede la guía de programación de esta lista de reproducción.</translation>
    </message>
    <message>
        <source>Provider EPG uses the guide served by your provider. XMLTV URL downloads guide data from a separate file you specify. Changing the source discards stale cache on the next refresh.</source>
        <translation>EPG del proveedor usa la guía que ofrece tu proveedor. URL XMLTV descarga los datos de la guía de un archivo independiente que indiques. Al cambiar la fuente, la caché obsoleta se descarta en la siguiente actualización.</translation>
    </message>
    <message>
        <source>Used when source is XMLTV URL.</source>
        <translation>Se usa cuando la fuente es URL XMLTV.</translation>
    </message>
    <message>
        <source>Refresh interval</source>
        <translation>Intervalo de actualización</translation>
    </message>
    <message>
        <source>How often this device redownloads the guide.</source>
        <translation>Con qué frecuencia este dispositivo vuelve a descargar la guía.</translation>
    </message>
    <message>
        <source>Minimum wait before this device automatically re-downloads the program guide in the background. Manual refresh can always fetch sooner.</source>
        <translation>Tiempo mínimo de espera antes de que este dispositivo vuelva a descargar automáticamente la guía de programación en segundo plano. La actualización manual siempre puede obtenerla antes.</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Desfase horario</translation>
    </message>
    <message>
        <source>Offset every programme time by this many hours.</source>
        <translation>Desplazar la hora de cada programa este número de horas.</translation>
    </message>
    <message>
        <source>Shifts every programme start and end time by the chosen offset. Use when guide times are consistently early or late compared to what actually airs.</source>
        <translation>Desplaza la hora de inicio y fin de cada programa según el desfase elegido. Úsalo cuando las horas de la guía vayan siempre adelantadas o atrasadas respecto a lo que realmente se emite.</translation>
    </message>
    <message>
        <source>Show now-playing on channel cards</source>
        <translation>Mostrar lo que se emite ahora en las tarjetas de canal</translation>
    </message>
    <message>
        <source>Current programme under each title.</source>
        <translation>Programa actual bajo cada título.</translation>
    </message>
    <message>
        <source>Display the current programme name and a thin progress bar under each live channel&apos;s title.</source>
        <translation>Muestra el nombre del programa actual y una fina barra de progreso bajo el título de cada canal en directo.</translation>
    </message>
    <message>
        <source>EPG time display</source>
        <translation>Visualización de la hora de la EPG</translation>
    </message>
    <message>
        <source>Timezone for programme times.</source>
        <translation>Zona horaria de las horas de los programas.</translation>
    </message>
    <message>
        <source>Auto follows your system&apos;s timezone. Override only if the provider publishes times in a fixed timezone that differs from yours.</source>
        <translation>Automático sigue la zona horaria del sistema. Cámbiala solo si el proveedor publica las horas en una zona horaria fija distinta de la tuya.</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Mostrar información</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Program guide</source>
        <translation>Guía de programación</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Last update</source>
        <translation>Última actualización</translation>
    </message>
    <message>
        <source>Next update</source>
        <translation>Próxima actualización</translation>
    </message>
    <message>
        <source>Cached</source>
        <translation>En caché</translation>
    </message>
    <message>
        <source>Provider EPG</source>
        <translation>EPG del proveedor</translation>
    </message>
    <message>
        <source>XMLTV URL</source>
        <translation>URL XMLTV</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Restablece estos campos a sus valores predeterminados y pulsa Guardar para aplicarlos</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Cambios pendientes · haz clic en Guardar para aplicarlos</translation>
    </message>
    <message>
        <source>Custom XMLTV URL</source>
        <translation>URL XMLTV personalizada</translation>
    </message>
    <message>
        <source>Provider EPG URL</source>
        <translation>URL de la EPG del proveedor</translation>
    </message>
    <message>
        <source>https://guide.example.com/epg.xml</source>
        <translation>https://guide.example.com/epg.xml</translation>
    </message>
    <message>
        <source>Supported formats: .xml, .xml.gz, .gz</source>
        <translation>Formatos admitidos: .xml, .xml.gz, .gz</translation>
    </message>
    <message>
        <source>Read-only, provided by your provider.</source>
        <translation>Solo lectura; la facilita tu proveedor.</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Downloading…  ·  %1 MB</source>
        <translation>Descargando…  ·  %1 MB</translation>
    </message>
    <message>
        <source>Downloading… %1%  ·  %2 / %3 MB</source>
        <translation>Descargando… %1%  ·  %2 / %3 MB</translation>
    </message>
    <message>
        <source>Saving programmes…</source>
        <translation>Guardando programas…</translation>
    </message>
    <message>
        <source>Writing… %1%  ·  %2 / %3 programmes</source>
        <translation>Escribiendo… %1%  ·  %2 / %3 programas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Descargando…</translation>
    </message>
    <message>
        <source>Cache sync disabled</source>
        <translation>Sincronización de la caché desactivada</translation>
    </message>
    <message>
        <source>Waiting for an EPG source</source>
        <translation>Esperando una fuente de EPG</translation>
    </message>
    <message>
        <source>Writing to local cache…</source>
        <translation>Escribiendo en la caché local…</translation>
    </message>
    <message>
        <source>Last sync failed · retrying in %1s</source>
        <translation>Error en la última sincronización · se reintentará en %1 s</translation>
    </message>
    <message>
        <source>Downloading guide data…</source>
        <translation>Descargando datos de la guía…</translation>
    </message>
    <message>
        <source>Cache up to date</source>
        <translation>Caché actualizada</translation>
    </message>
    <message>
        <source>Updating now…</source>
        <translation>Actualizando…</translation>
    </message>
    <message>
        <source>Not downloaded yet</source>
        <translation>Aún no se ha descargado</translation>
    </message>
    <message>
        <source>Device clock: %1  (%2)</source>
        <translation>Reloj del dispositivo: %1  (%2)</translation>
    </message>
    <message>
        <source>%1 ch  /  %2 pg</source>
        <comment>counts of the stored guide: channels and programmes; spell out or shorten so the two cannot be confused</comment>
        <translation>%1 canales  /  %2 programas</translation>
    </message>
    <message>
        <source>Due now · %1</source>
        <comment>the next guide update is overdue; %1 is when it was due</comment>
        <translation>Atrasada · %1</translation>
    </message>
    <message>
        <source>Could not save: the settings file cannot be written.</source>
        <translation>No se pudo guardar: no se puede escribir el archivo de ajustes.</translation>
    </message>
    <message>
        <source>Last sync failed · next try %1</source>
        <translation>Falló la última sincronización · próximo intento %1</translation>
    </message>
</context>
<context>
    <name>xui::FavoriteButton</name>
    <message>
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorito</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Añadir a favoritos</translation>
    </message>
</context>
<context>
    <name>xui::FavoritesView</name>
    <message>
        <source>No favorites yet</source>
        <translation>Aún no hay favoritos</translation>
    </message>
    <message>
        <source>Tap the heart on a channel, movie, or series to save it here.</source>
        <translation>Pulsa el corazón de un canal, una película o una serie para guardarlo aquí.</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot; from your favorites.</source>
        <translation>No se ha podido quitar «%1» de tus favoritos.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>1 favorite could not be removed.</source>
        <translation>No se ha podido quitar 1 favorito.</translation>
    </message>
    <message numerus="yes">
        <source>%n favorites could not be removed.</source>
        <translation>
            <numerusform>No se ha podido quitar %n favorito.</numerusform>
            <numerusform>No se han podido quitar %n favoritos.</numerusform>
        </translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>EN DIRECTO</translation>
    </message>
    <message>
        <source>CHANNELS</source>
        <translation>CANALES</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>PELÍCULAS</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SERIES</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Clear live channels?</source>
        <translation>¿Borrar los canales en directo favoritos?</translation>
    </message>
    <message>
        <source>Clear channels?</source>
        <translation>¿Borrar los canales favoritos?</translation>
    </message>
    <message>
        <source>Clear movies?</source>
        <translation>¿Borrar las películas favoritas?</translation>
    </message>
    <message>
        <source>Clear series?</source>
        <translation>¿Borrar las series favoritas?</translation>
    </message>
    <message>
        <source>This will remove all your saved live channel favorites. This cannot be undone.</source>
        <translation>Se eliminarán todos tus canales en directo favoritos. Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>This will remove all your saved channel favorites. This cannot be undone.</source>
        <translation>Se eliminarán todos tus canales favoritos. Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>This will remove all your saved movie favorites. This cannot be undone.</source>
        <translation>Se eliminarán todas tus películas favoritas. Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>This will remove all your saved series favorites. This cannot be undone.</source>
        <translation>Se eliminarán todas tus series favoritas. Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>1 favorite</source>
        <translation>1 favorito</translation>
    </message>
    <message numerus="yes">
        <source>%n favorites</source>
        <translation>
            <numerusform>%n favorito</numerusform>
            <numerusform>%n favoritos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::GeneralInfoPanel</name>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Subscription expires</source>
        <translation>Caducidad de la suscripción</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Fecha de creación</translation>
    </message>
    <message>
        <source>Trial account</source>
        <translation>Cuenta de prueba</translation>
    </message>
    <message>
        <source>Max connections</source>
        <translation>Conexiones máximas</translation>
    </message>
    <message>
        <source>Allowed formats</source>
        <translation>Formatos permitidos</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Port (HTTP)</source>
        <translation>Puerto (HTTP)</translation>
    </message>
    <message>
        <source>Port (HTTPS)</source>
        <translation>Puerto (HTTPS)</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>Server time</source>
        <translation>Hora del servidor</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Provider message</source>
        <translation>Mensaje del proveedor</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Ocultar contraseña</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <source>M3U playlist</source>
        <translation>Lista de reproducción M3U</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Valoración: más alta</translation>
    </message>
    <message>
        <source>Rating: low</source>
        <translation>Valoración: más baja</translation>
    </message>
    <message>
        <source>Recently added</source>
        <translation>Añadidas recientemente</translation>
    </message>
    <message>
        <source>Oldest added</source>
        <translation>Añadidas hace más tiempo</translation>
    </message>
    <message>
        <source>No movies</source>
        <translation>No hay películas</translation>
    </message>
    <message>
        <source>No series</source>
        <translation>No hay series</translation>
    </message>
    <message>
        <source>This playlist has no movies.</source>
        <translation>Esta lista de reproducción no tiene películas.</translation>
    </message>
    <message>
        <source>This playlist has no series.</source>
        <translation>Esta lista de reproducción no tiene series.</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Películas</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message numerus="yes">
        <source>Search in %n movies</source>
        <translation>
            <numerusform>Buscar en %n película</numerusform>
            <numerusform>Buscar en %n películas</numerusform>
        </translation>
    </message>
    <message>
        <source>Search in movies</source>
        <translation>Buscar en películas</translation>
    </message>
    <message numerus="yes">
        <source>Search in %n series</source>
        <translation>
            <numerusform>Buscar en %n serie</numerusform>
            <numerusform>Buscar en %n series</numerusform>
        </translation>
    </message>
    <message>
        <source>Search in series</source>
        <translation>Buscar en series</translation>
    </message>
</context>
<context>
    <name>xui::HCarousel</name>
    <message>
        <source>Scroll left</source>
        <translation>Desplazar a la izquierda</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Desplazar a la derecha</translation>
    </message>
</context>
<context>
    <name>xui::HiddenCategoriesPanel</name>
    <message>
        <source>%1/%2 categories</source>
        <translation>%1/%2 categorías</translation>
    </message>
    <message>
        <source>No categories</source>
        <translation>No hay categorías</translation>
    </message>
    <message>
        <source>This playlist has no Live, Movies, or Series categories to manage yet.</source>
        <translation>Esta lista de reproducción todavía no tiene categorías de directo, películas o series que gestionar.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>EN DIRECTO</translation>
    </message>
    <message>
        <source>CATEGORIES</source>
        <translation>CATEGORÍAS</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>PELÍCULAS</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SERIES</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostrar todas</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Ocultar todas</translation>
    </message>
</context>
<context>
    <name>xui::KeyValueEditor</name>
    <message>
        <source>Add parameter</source>
        <translation>Añadir parámetro</translation>
    </message>
    <message>
        <source>key</source>
        <translation>clave</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valor</translation>
    </message>
    <message>
        <source>Remove parameter</source>
        <translation>Quitar parámetro</translation>
    </message>
</context>
<context>
    <name>xui::LegacyImportDialog</name>
    <message>
        <source>Import from Korvix</source>
        <translation>Importar desde Korvix</translation>
    </message>
    <message>
        <source>We found these accounts from your previous app. Choose which ones to add to your library.</source>
        <translation>Hemos encontrado estas cuentas de tu aplicación anterior. Elige cuáles quieres añadir a tu biblioteca.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Añadiendo...</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Añadida</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>xui::LiveChannelDelegate</name>
    <message>
        <source>Direct source (external link)</source>
        <translation>Fuente directa (enlace externo)</translation>
    </message>
</context>
<context>
    <name>xui::LiveChannelOverlay</name>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Previous category</source>
        <translation>Categoría anterior</translation>
    </message>
    <message>
        <source>Next category</source>
        <translation>Categoría siguiente</translation>
    </message>
    <message>
        <source>Browse categories</source>
        <translation>Explorar categorías</translation>
    </message>
</context>
<context>
    <name>xui::LivePane</name>
    <message>
        <source>Search live channels</source>
        <translation>Buscar canales en directo</translation>
    </message>
    <message>
        <source>No live channels</source>
        <translation>No hay canales en directo</translation>
    </message>
    <message>
        <source>This playlist has no live channels.</source>
        <translation>Esta lista de reproducción no tiene canales en directo.</translation>
    </message>
    <message>
        <source>Program guide</source>
        <translation>Guía de programación</translation>
    </message>
    <message>
        <source>Catch-up</source>
        <translation>TV a la carta</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Selecciona un canal</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Play in Multi Screen</source>
        <translation>Reproducir en Multipantalla</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Información del stream</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Añadir a favoritos</translation>
    </message>
    <message>
        <source>Sleep timer · stops in %1</source>
        <translation>Temporizador de apagado · se detiene dentro de %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Temporizador de apagado</translation>
    </message>
    <message>
        <source>Stream stopped</source>
        <translation>Stream detenido</translation>
    </message>
    <message>
        <source>Your stream was stopped by the sleep timer.</source>
        <translation>El temporizador de apagado ha detenido tu stream.</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot; from your favorites.</source>
        <translation>No se ha podido quitar «%1» de tus favoritos.</translation>
    </message>
    <message>
        <source>Could not add &quot;%1&quot; to your favorites.</source>
        <translation>No se ha podido añadir «%1» a tus favoritos.</translation>
    </message>
    <message numerus="yes">
        <source>Search in %n live channels</source>
        <translation>
            <numerusform>Buscar en %n canal en directo</numerusform>
            <numerusform>Buscar en %n canales en directo</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::LogsDialog</name>
    <message>
        <source>Debug</source>
        <translation>Depuración</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Application Logs</source>
        <translation>Registros de la aplicación</translation>
    </message>
    <message>
        <source>Search logs</source>
        <translation>Buscar en los registros</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Copiar todo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message numerus="yes">
        <source>%n new logs</source>
        <translation>
            <numerusform>%n registro nuevo</numerusform>
            <numerusform>%n registros nuevos</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiado en el portapapeles</translation>
    </message>
    <message>
        <source>Save Logs</source>
        <translation>Guardar registros</translation>
    </message>
    <message>
        <source>Log files (*.log);;Text files (*.txt);;All files (*)</source>
        <translation>Archivos de registro (*.log);;Archivos de texto (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The logs could not be saved.</source>
        <translation>No se han podido guardar los registros.</translation>
    </message>
</context>
<context>
    <name>xui::M3uGeneratorDialog</name>
    <message>
        <source>Enter the server URL.</source>
        <translation>Introduce la URL del servidor.</translation>
    </message>
    <message>
        <source>Enter the username.</source>
        <translation>Introduce el nombre de usuario.</translation>
    </message>
    <message>
        <source>Enter the password.</source>
        <translation>Introduce la contraseña.</translation>
    </message>
    <message>
        <source>The playlist URL would exceed %1 characters.</source>
        <translation>La URL de la lista de reproducción superaría los %1 caracteres.</translation>
    </message>
    <message>
        <source>Generate Playlist URL</source>
        <translation>Generar URL de lista de reproducción</translation>
    </message>
    <message>
        <source>Generate playlist URL</source>
        <translation>Generar URL de lista de reproducción</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>URL del servidor</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>xui::MessageDialog</name>
    <message>
        <source>Success</source>
        <translation>Operación correcta</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Type &quot;%1&quot; to confirm</source>
        <translation>Escribe «%1» para confirmar</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>xui::ParentalGate</name>
    <message>
        <source>Locked category</source>
        <translation>Categoría bloqueada</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Contraseña parental</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Introduce la contraseña</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Enter your parental password to view this category.</source>
        <translation>Introduce tu contraseña parental para ver esta categoría.</translation>
    </message>
    <message>
        <source>Enter your parental password to view &apos;%1&apos;.</source>
        <translation>Introduce tu contraseña parental para ver «%1».</translation>
    </message>
</context>
<context>
    <name>xui::PlayerSettingsPanel</name>
    <message>
        <source>Smaller</source>
        <translation>Más pequeño</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Más grande</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Fino</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Grueso</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Fuerte</translation>
    </message>
    <message>
        <source>Use custom styling</source>
        <translation>Usar estilo personalizado</translation>
    </message>
    <message>
        <source>Override VLC defaults with font, size, color, outline, and background.</source>
        <translation>Sustituir los valores predeterminados de VLC por fuente, tamaño, color, contorno y fondo propios.</translation>
    </message>
    <message>
        <source>Off keeps VLC&apos;s built-in subtitle styling. Turn on only if you want to customize text subtitles (SRT, ASS, etc.). Saved styling applies the next time you start the app.</source>
        <translation>Desactivado mantiene el estilo de subtítulos integrado de VLC. Actívalo solo si quieres personalizar los subtítulos de texto (SRT, ASS, etc.). El estilo guardado se aplica la próxima vez que inicies la aplicación.</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Typeface used for text-based subtitles.</source>
        <translation>Tipo de letra de los subtítulos de texto.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Relative subtitle size on the video.</source>
        <translation>Tamaño relativo de los subtítulos sobre el vídeo.</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Foreground color for rendered subtitle text.</source>
        <translation>Color del texto de los subtítulos.</translation>
    </message>
    <message>
        <source>Text outline</source>
        <translation>Contorno del texto</translation>
    </message>
    <message>
        <source>Border around letters for readability on bright scenes.</source>
        <translation>Borde alrededor de las letras para que se lean mejor en escenas claras.</translation>
    </message>
    <message>
        <source>Outline color</source>
        <translation>Color del contorno</translation>
    </message>
    <message>
        <source>Color of the letter border.</source>
        <translation>Color del borde de las letras.</translation>
    </message>
    <message>
        <source>Background box</source>
        <translation>Cuadro de fondo</translation>
    </message>
    <message>
        <source>Semi-transparent box behind the subtitle line.</source>
        <translation>Cuadro semitransparente detrás de la línea de subtítulos.</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Fill color when a background box is enabled.</source>
        <translation>Color de relleno cuando el cuadro de fondo está activado.</translation>
    </message>
    <message>
        <source>Per-stream options</source>
        <translation>Opciones por stream</translation>
    </message>
    <message>
        <source>libvlc options applied to every stream this playlist opens, one :key=value per row (leave the value empty for a flag). Takes effect the next time you open a stream, no restart needed.</source>
        <translation>Opciones de libvlc aplicadas a cada stream que abre esta lista de reproducción, una :clave=valor por fila (deja el valor vacío para un indicador). Se aplican la próxima vez que abras un stream, sin necesidad de reiniciar.</translation>
    </message>
    <message>
        <source>Advanced libVLC media options passed to every stream opened from this playlist. Use one :key=value per line, or a flag name with no value. Wrong values can break playback; restore defaults if unsure.</source>
        <translation>Opciones multimedia avanzadas de libVLC que se pasan a cada stream abierto desde esta lista de reproducción. Usa una :clave=valor por línea, o un nombre de indicador sin valor. Los valores incorrectos pueden impedir la reproducción; si tienes dudas, restaura los valores predeterminados.</translation>
    </message>
    <message>
        <source>Auto-reconnect live streams</source>
        <translation>Reconectar automáticamente los streams en directo</translation>
    </message>
    <message>
        <source>When a live stream is interrupted, try to reopen it automatically before showing an error.</source>
        <translation>Cuando se interrumpe un stream en directo, intentar volver a abrirlo automáticamente antes de mostrar un error.</translation>
    </message>
    <message>
        <source>If the provider drops a live stream, the player reopens the same channel a few times instead of freezing the picture. If every attempt fails, an error is shown so you are not left waiting.</source>
        <translation>Si el proveedor corta un stream en directo, el reproductor vuelve a abrir el mismo canal varias veces en lugar de congelar la imagen. Si todos los intentos fallan, se muestra un error para que no te quedes esperando.</translation>
    </message>
    <message>
        <source>Reconnect attempts</source>
        <translation>Intentos de reconexión</translation>
    </message>
    <message>
        <source>How many times to retry before giving up.</source>
        <translation>Cuántas veces reintentar antes de desistir.</translation>
    </message>
    <message>
        <source>Delay between attempts</source>
        <translation>Espera entre intentos</translation>
    </message>
    <message>
        <source>How long to wait before each retry.</source>
        <translation>Cuánto esperar antes de cada reintento.</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Mostrar información</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Es necesario reiniciar</translation>
    </message>
    <message>
        <source>Subtitle styling changed. The app needs to restart for it to apply in playback. Restart now?</source>
        <translation>Ha cambiado el estilo de los subtítulos. La aplicación debe reiniciarse para aplicarlo en la reproducción. ¿Reiniciar ahora?</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Please close and reopen the app manually.</source>
        <translation>Cierra y vuelve a abrir la aplicación manualmente.</translation>
    </message>
    <message>
        <source>Live reconnect settings saved.</source>
        <translation>Configuración de reconexión en directo guardada.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Restablece estos campos a sus valores predeterminados y pulsa Guardar para aplicarlos</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Cambios pendientes · haz clic en Guardar para aplicarlos</translation>
    </message>
    <message>
        <source>Custom subtitle appearance</source>
        <translation>Aspecto personalizado de los subtítulos</translation>
    </message>
    <message>
        <source>Playback parameters</source>
        <translation>Parámetros de reproducción</translation>
    </message>
    <message>
        <source>Live reconnect</source>
        <translation>Reconexión en directo</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n intento</numerusform>
            <numerusform>%n intentos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Could not save: the settings file cannot be written.</source>
        <translation>No se pudo guardar: no se puede escribir el archivo de ajustes.</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistCard</name>
    <message>
        <source>Never synced</source>
        <translation>Nunca sincronizada</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>Sincronizada ahora mismo</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>Sincronizada hace %1 min</translation>
    </message>
    <message>
        <source>Synced %1 h ago</source>
        <translation>Sincronizada hace %1 h</translation>
    </message>
    <message>
        <source>Synced %1 d ago</source>
        <translation>Sincronizada hace %1 d</translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation>Sincronizada el %1</translation>
    </message>
    <message>
        <source>MMM d, yyyy</source>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Más opciones</translation>
    </message>
    <message>
        <source>Password-protected</source>
        <translation>Protegida con contraseña</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>Eliminando</translation>
    </message>
    <message>
        <source>Opens via provider API</source>
        <translation>Se abre mediante la API del proveedor</translation>
    </message>
    <message>
        <source>Opens as a raw M3U playlist</source>
        <translation>Se abre como lista de reproducción M3U sin procesar</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>Añadir notas</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistCarousel</name>
    <message>
        <source>Scroll left</source>
        <translation>Desplazar a la izquierda</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Desplazar a la derecha</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistDetailPage</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Se ha producido un error</translation>
    </message>
    <message>
        <source>Back to playlists</source>
        <translation>Volver a las listas de reproducción</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Show app logs</source>
        <translation>Mostrar registros de la aplicación</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Reaching server</source>
        <translation>Contactando con el servidor</translation>
    </message>
    <message>
        <source>%L1 / %L2  ·  %3%</source>
        <translation>%L1 / %L2  ·  %3%</translation>
    </message>
    <message>
        <source>Parsing %1  ·  %2s</source>
        <translation>Analizando %1  ·  %2 s</translation>
    </message>
    <message>
        <source>Playlist updated in the background</source>
        <translation>Lista de reproducción actualizada en segundo plano</translation>
    </message>
    <message>
        <source>Your playlist is already up to date</source>
        <translation>Tu lista de reproducción ya está actualizada</translation>
    </message>
    <message>
        <source>Could not build a URL for &quot;%1&quot;.</source>
        <translation>No se ha podido crear una URL para «%1».</translation>
    </message>
    <message>
        <source>Playing &quot;%1&quot; in Multi Screen (%2/%3).</source>
        <translation>Reproduciendo «%1» en Multipantalla (%2/%3).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already playing in Multi Screen.</source>
        <translation>«%1» ya se está reproduciendo en Multipantalla.</translation>
    </message>
    <message numerus="yes">
        <source>Multi Screen is full (%n streams). Close one there first.</source>
        <translation>
            <numerusform>Multipantalla está completa (%n stream). Cierra uno allí primero.</numerusform>
            <numerusform>Multipantalla está completa (%n streams). Cierra uno allí primero.</numerusform>
        </translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>TV en directo</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Películas</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Too many changes to list individually (%L1 total).</source>
        <translation>Hay demasiados cambios para mostrarlos uno a uno (%L1 en total).</translation>
    </message>
    <message>
        <source>Playlist updated</source>
        <translation>Lista de reproducción actualizada</translation>
    </message>
    <message>
        <source>View details</source>
        <translation>Ver detalles</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message numerus="yes">
        <source>%Ln channels</source>
        <translation>
            <numerusform>%Ln canal</numerusform>
            <numerusform>%Ln canales</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln movies</source>
        <translation>
            <numerusform>%Ln película</numerusform>
            <numerusform>%Ln películas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln series</source>
        <translation>
            <numerusform>%Ln serie</numerusform>
            <numerusform>%Ln series</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln categories</source>
        <translation>
            <numerusform>%Ln categoría</numerusform>
            <numerusform>%Ln categorías</numerusform>
        </translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 canal</translation>
    </message>
    <message>
        <source>1 movie</source>
        <translation>1 película</translation>
    </message>
    <message>
        <source>1 series</source>
        <translation>1 serie</translation>
    </message>
    <message>
        <source>Since the last update, %1 added and %2 removed.</source>
        <translation>Desde la última actualización: %1 más y %2 menos.</translation>
    </message>
    <message>
        <source>Since the last update, %1 added.</source>
        <translation>Desde la última actualización: %1 más.</translation>
    </message>
    <message>
        <source>Since the last update, %1 removed.</source>
        <translation>Desde la última actualización: %1 menos.</translation>
    </message>
    <message>
        <source>Updating your “%1” playlist…</source>
        <translation>Actualizando tu lista “%1”…</translation>
    </message>
    <message>
        <source>%1s</source>
        <comment>the time the sync took, in seconds</comment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Playlist not yet confirmed</source>
        <translation>Lista de reproducción aún sin confirmar</translation>
    </message>
    <message>
        <source>Stored channels kept</source>
        <translation>Canales guardados conservados</translation>
    </message>
    <message>
        <source>The provider refused the second download that confirms the playlist arrived whole, so it opens as it came. A later update confirms or replaces it.</source>
        <translation>El proveedor rechazó la segunda descarga que confirma que la lista de reproducción llegó completa, así que se abre tal como llegó. Una actualización posterior la confirmará o la sustituirá.</translation>
    </message>
    <message>
        <source>The provider refused the second download that confirms the playlist arrived whole, so your stored channels were kept. Open the playlist again later to update it.</source>
        <translation>El proveedor rechazó la segunda descarga que confirma que la lista de reproducción llegó completa, así que se han conservado tus canales guardados. Vuelve a abrir la lista de reproducción más tarde para actualizarla.</translation>
    </message>
    <message>
        <source>Two downloads of the playlist differed, so it may have been cut off, and your stored channels were kept. Open the playlist again later to update it.</source>
        <translation>Dos descargas de la lista de reproducción no coincidían, así que es posible que se cortara, y se han conservado tus canales guardados. Vuelve a abrir la lista de reproducción más tarde para actualizarla.</translation>
    </message>
    <message>
        <source>The second download, which confirms that the playlist arrived whole, was cut off before the end, so your stored channels were kept. Open the playlist again later to update it.</source>
        <translation>La segunda descarga, que confirma que la lista de reproducción ha llegado completa, se cortó antes del final, así que se han conservado tus canales guardados. Vuelve a abrir la lista de reproducción más tarde para actualizarla.</translation>
    </message>
    <message>
        <source>Playlist not fully updated</source>
        <translation>Lista de reproducción no actualizada del todo</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your change to this playlist</source>
        <translation>No se pudo guardar tu cambio en esta lista de reproducción</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your change to this playlist. Try again in a moment.</source>
        <translation>No se pudo guardar tu cambio en esta lista de reproducción. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>Reload cache</source>
        <translation>Recargar caché</translation>
    </message>
    <message>
        <source>The playlist changed between the two downloads that confirm it arrived whole, so it opens as it came. A later update confirms or replaces it.</source>
        <translation>La lista de reproducción cambió entre las dos descargas que confirman que llegó completa, así que se abre tal como llegó. Una actualización posterior la confirmará o la sustituirá.</translation>
    </message>
    <message>
        <source>Playlist cache damaged</source>
        <translation>Caché de la lista dañada</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistFormDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Actualizada correctamente</translation>
    </message>
    <message>
        <source>Added successfully</source>
        <translation>Añadida correctamente</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>Editar lista de reproducción</translation>
    </message>
    <message>
        <source>Add Playlist</source>
        <translation>Añadir lista de reproducción</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>El nombre no puede estar vacío.</translation>
    </message>
    <message>
        <source>Playlist URL cannot be empty.</source>
        <translation>La URL de la lista de reproducción no puede estar vacía.</translation>
    </message>
    <message>
        <source>Could not update playlist</source>
        <translation>No se ha podido actualizar la lista de reproducción</translation>
    </message>
    <message>
        <source>Could not add playlist</source>
        <translation>No se ha podido añadir la lista de reproducción</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Actualizando…</translation>
    </message>
    <message>
        <source>Adding…</source>
        <translation>Añadiendo…</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>  Advanced options</source>
        <translation>  Opciones avanzadas</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>My playlist</source>
        <translation>Mi lista de reproducción</translation>
    </message>
    <message>
        <source>Playlist URL</source>
        <translation>URL de la lista de reproducción</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>Provider API support</source>
        <translation>Compatibilidad con la API del proveedor</translation>
    </message>
    <message>
        <source>Enable if your provider supports a playlist API. Disable for plain M3U URLs.</source>
        <translation>Actívalo si tu proveedor admite una API de listas de reproducción. Desactívalo para URL M3U simples.</translation>
    </message>
    <message>
        <source>Lock password</source>
        <translation>Contraseña de bloqueo</translation>
    </message>
    <message>
        <source>UI-level extra password, asked when opening this playlist on a native player. Leave empty for no lock.</source>
        <translation>Contraseña adicional a nivel de interfaz que se pide al abrir esta lista de reproducción en un reproductor nativo. Déjala vacía para no bloquearla.</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistMenu</name>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Reload cache</source>
        <translation>Recargar caché</translation>
    </message>
    <message>
        <source>Delete cache</source>
        <translation>Borrar caché</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>Borrar configuración</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistNavMenu</name>
    <message>
        <source>Exit playlist</source>
        <translation>Salir de la lista de reproducción</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistSettingsPanel</name>
    <message>
        <source>Refresh interval</source>
        <translation>Intervalo de actualización</translation>
    </message>
    <message>
        <source>How long the local catalog is considered fresh.</source>
        <translation>Durante cuánto tiempo se considera actualizado el catálogo local.</translation>
    </message>
    <message>
        <source>Live channels, movies, and series stay cached on this device for the chosen window. After it elapses, the next playlist open re-fetches from the server.</source>
        <translation>Los canales en directo, las películas y las series se guardan en la caché de este dispositivo durante el periodo elegido. Cuando termina, la próxima vez que se abra la lista de reproducción se volverán a obtener del servidor.</translation>
    </message>
    <message>
        <source>Refresh on every open</source>
        <translation>Actualizar cada vez que se abra</translation>
    </message>
    <message>
        <source>Always re-fetch when entering this playlist.</source>
        <translation>Volver a obtener siempre los datos al entrar en esta lista de reproducción.</translation>
    </message>
    <message>
        <source>Bypasses the cache window. Use it for small playlists where freshness matters more than load time.</source>
        <translation>Omite el periodo de la caché. Úsalo en listas de reproducción pequeñas en las que importe más tener datos actualizados que el tiempo de carga.</translation>
    </message>
    <message>
        <source>Update in the background</source>
        <translation>Actualizar en segundo plano</translation>
    </message>
    <message>
        <source>Open instantly from cache, then refresh quietly.</source>
        <translation>Abrir al instante desde la caché y actualizar en segundo plano.</translation>
    </message>
    <message>
        <source>When a cache already exists, the playlist opens right away and the catalog updates in the background. A small spinner in the header shows while it runs. Unavailable when &quot;Refresh on every open&quot; is on.</source>
        <translation>Si ya existe una caché, la lista de reproducción se abre enseguida y el catálogo se actualiza en segundo plano. Mientras tanto se muestra un pequeño indicador de carga en la cabecera. No disponible cuando «Actualizar cada vez que se abra» está activado.</translation>
    </message>
    <message>
        <source>Continue watching</source>
        <translation>Continuar viendo</translation>
    </message>
    <message>
        <source>Remember where you left off in movies and episodes and offer to resume.</source>
        <translation>Recordar dónde lo dejaste en películas y episodios y ofrecer reanudar la reproducción.</translation>
    </message>
    <message>
        <source>When on, this playlist tracks your position in movies and episodes, shows progress bars, and offers to continue. Turning it off clears the saved positions for this playlist.</source>
        <translation>Si está activado, esta lista de reproducción registra tu posición en películas y episodios, muestra barras de progreso y ofrece continuar. Al desactivarlo se borran las posiciones guardadas de esta lista de reproducción.</translation>
    </message>
    <message>
        <source>Resume positions</source>
        <translation>Posiciones de reanudación</translation>
    </message>
    <message>
        <source>Forget where you left off on every movie and episode in this playlist. Progress bars and the resume prompt reset.</source>
        <translation>Olvidar dónde lo dejaste en todas las películas y episodios de esta lista de reproducción. Se restablecen las barras de progreso y el aviso de reanudación.</translation>
    </message>
    <message>
        <source>Clears stored watch progress for this playlist only. Movies and episodes forget where you stopped; the continue prompt and progress bars reset. Does not affect catalog cache or favorites.</source>
        <translation>Borra el progreso de visualización guardado solo de esta lista de reproducción. Las películas y los episodios olvidan dónde te detuviste; se restablecen el aviso para continuar y las barras de progreso. No afecta a la caché del catálogo ni a los favoritos.</translation>
    </message>
    <message>
        <source>Playlist data</source>
        <translation>Datos de la lista de reproducción</translation>
    </message>
    <message>
        <source>Watch history</source>
        <translation>Historial de reproducción</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Mostrar información</translation>
    </message>
    <message>
        <source>Clear watch history</source>
        <translation>Borrar historial de reproducción</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Restablece estos campos a sus valores predeterminados y pulsa Guardar para aplicarlos</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Cambios pendientes · haz clic en Guardar para aplicarlos</translation>
    </message>
    <message>
        <source>Forget your resume positions for every movie and episode in this playlist? This cannot be undone.</source>
        <translation>¿Olvidar las posiciones de reanudación de todas las películas y episodios de esta lista de reproducción? Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Could not clear the watch history. Please try again.</source>
        <translation>No se ha podido borrar el historial de reproducción. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Watch history cleared.</source>
        <translation>Historial de reproducción borrado.</translation>
    </message>
    <message>
        <source>Turn off continue watching</source>
        <translation>Desactivar Continuar viendo</translation>
    </message>
    <message>
        <source>Stop remembering where you left off and clear the saved positions for every movie and episode in this playlist? This cannot be undone.</source>
        <translation>¿Dejar de recordar dónde lo dejaste y borrar las posiciones guardadas de todas las películas y episodios de esta lista de reproducción? Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Continue watching turned off, but the saved positions could not be cleared.</source>
        <translation>Se ha desactivado Continuar viendo, pero no se han podido borrar las posiciones guardadas.</translation>
    </message>
    <message>
        <source>Continue watching turned off.</source>
        <translation>Se ha desactivado Continuar viendo.</translation>
    </message>
    <message>
        <source>Could not save: the settings file cannot be written.</source>
        <translation>No se pudo guardar: no se puede escribir el archivo de ajustes.</translation>
    </message>
</context>
<context>
    <name>xui::ReportIssueDialog</name>
    <message>
        <source>Report an Issue</source>
        <translation>Informar de un problema</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <source>Brief summary of the issue</source>
        <translation>Breve resumen del problema</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Describe what happened and the steps to reproduce it.</source>
        <translation>Describe qué ha pasado y los pasos para reproducirlo.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Attach app screenshot</source>
        <translation>Adjuntar captura de pantalla de la aplicación</translation>
    </message>
    <message>
        <source>Click to preview</source>
        <translation>Haz clic para ver la vista previa</translation>
    </message>
    <message>
        <source>Remove screenshot</source>
        <translation>Quitar captura de pantalla</translation>
    </message>
    <message>
        <source>This form is for app issues only. Reports are sent to %1, not to your playlist provider. Your app.log file is attached to this report to help us investigate.</source>
        <translation>Este formulario es solo para problemas de la aplicación. Los informes se envían a %1, no a tu proveedor de la lista de reproducción. Tu archivo app.log se adjunta a este informe para ayudarnos a investigar.</translation>
    </message>
    <message numerus="yes">
        <source>Minimum %n characters</source>
        <translation>
            <numerusform>Mínimo %n carácter</numerusform>
            <numerusform>Mínimo %n caracteres</numerusform>
        </translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Enviando…</translation>
    </message>
    <message>
        <source>Thanks. Your report has been sent.</source>
        <translation>Gracias. Se ha enviado tu informe.</translation>
    </message>
    <message>
        <source>Could not send report</source>
        <translation>No se ha podido enviar el informe</translation>
    </message>
</context>
<context>
    <name>xui::ReviewDialog</name>
    <message>
        <source>Your rating</source>
        <translation>Tu valoración</translation>
    </message>
    <message>
        <source>Your rating (%1/%2)</source>
        <translation>Tu valoración (%1/%2)</translation>
    </message>
    <message>
        <source>Submitting…</source>
        <translation>Enviando…</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Enjoying Ombrix Player?</source>
        <translation>¿Te gusta Ombrix Player?</translation>
    </message>
    <message>
        <source>Rate your experience</source>
        <translation>Valora tu experiencia</translation>
    </message>
    <message>
        <source>Your feedback helps us make the app better.</source>
        <translation>Tu opinión nos ayuda a mejorar la aplicación.</translation>
    </message>
    <message>
        <source>Tell us more (optional)</source>
        <translation>Cuéntanos más (opcional)</translation>
    </message>
    <message>
        <source>What do you love, or what could be better?</source>
        <translation>¿Qué te encanta o qué podría mejorar?</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Gracias por tu opinión.</translation>
    </message>
    <message>
        <source>Couldn&apos;t send feedback</source>
        <translation>No se ha podido enviar tu opinión</translation>
    </message>
</context>
<context>
    <name>xui::SceneCountMenu</name>
    <message>
        <source>Scene preview</source>
        <translation>Vista previa de escenas</translation>
    </message>
    <message numerus="yes">
        <source>%n scenes</source>
        <translation>
            <numerusform>%n escena</numerusform>
            <numerusform>%n escenas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::ScenePreviewDialog</name>
    <message>
        <source>Scene preview</source>
        <translation>Vista previa de escenas</translation>
    </message>
    <message>
        <source>Play from %1</source>
        <translation>Reproducir desde %1</translation>
    </message>
    <message>
        <source>Capturing %1 / %2</source>
        <translation>Capturando %1 / %2</translation>
    </message>
    <message>
        <source>Could not load a preview for this title.</source>
        <translation>No se ha podido cargar una vista previa de este título.</translation>
    </message>
</context>
<context>
    <name>xui::ScreenshotButton</name>
    <message>
        <source>Capture window</source>
        <translation>Capturar ventana</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Guardado: %1</translation>
    </message>
</context>
<context>
    <name>xui::SearchView</name>
    <message>
        <source>No matches</source>
        <translation>No hay coincidencias</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot; from your favorites.</source>
        <translation>No se ha podido quitar «%1» de tus favoritos.</translation>
    </message>
    <message>
        <source>Could not add &quot;%1&quot; to your favorites.</source>
        <translation>No se ha podido añadir «%1» a tus favoritos.</translation>
    </message>
    <message>
        <source>Find a channel</source>
        <translation>Buscar un canal</translation>
    </message>
    <message>
        <source>Find a movie</source>
        <translation>Buscar una película</translation>
    </message>
    <message>
        <source>Find a series</source>
        <translation>Buscar una serie</translation>
    </message>
    <message>
        <source>Search across Live, Movies, Series</source>
        <translation>Buscar en En directo, Películas y Series</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>EN DIRECTO</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>PELÍCULAS</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SERIES</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>First %1 of many</source>
        <translation>Primeros %1 de muchos</translation>
    </message>
    <message>
        <source>%1 more not shown. Keep typing to narrow the search.</source>
        <translation>%1 más sin mostrar. Sigue escribiendo para acotar la búsqueda.</translation>
    </message>
    <message>
        <source>1 result</source>
        <translation>1 resultado</translation>
    </message>
    <message numerus="yes">
        <source>%n results</source>
        <translation>
            <numerusform>%n resultado</numerusform>
            <numerusform>%n resultados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Caché</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>Parental control</source>
        <translation>Control parental</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Mostrar información</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Es necesario reiniciar</translation>
    </message>
    <message>
        <source>VLC engine settings changed. The app needs to restart for them to take effect. Restart now?</source>
        <translation>Ha cambiado la configuración del motor VLC. La aplicación debe reiniciarse para que se aplique. ¿Reiniciar ahora?</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Please close and reopen the app manually.</source>
        <translation>Cierra y vuelve a abrir la aplicación manualmente.</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Image Cache</source>
        <translation>Caché de imágenes</translation>
    </message>
    <message>
        <source>Playback engine</source>
        <translation>Motor de reproducción</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Color de énfasis</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Global parameters</source>
        <translation>Parámetros globales</translation>
    </message>
    <message>
        <source>libvlc options passed when the engine starts, one --key=value per row (leave the value empty for a flag). Applies to every playlist after an app restart.</source>
        <translation>Opciones de libvlc que se pasan al iniciar el motor, una --clave=valor por fila (deja el valor vacío para un indicador). Se aplican a todas las listas de reproducción tras reiniciar la aplicación.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>Reset the list to the stock engine parameters, then Save to apply</source>
        <translation>Restablece la lista a los parámetros de fábrica del motor y pulsa Guardar para aplicarlos</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Contraseña actual</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Confirmar nueva contraseña</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Solo errores</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Errores y advertencias</translation>
    </message>
    <message>
        <source>Verbose</source>
        <translation>Detallado</translation>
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
        <translation>Limitado</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Completo</translation>
    </message>
    <message>
        <source>Single instance</source>
        <translation>Instancia única</translation>
    </message>
    <message>
        <source>Only allow one Ombrix Player window at a time.</source>
        <translation>Permitir solo una ventana de Ombrix Player a la vez.</translation>
    </message>
    <message>
        <source>When enabled, launching the app again brings the existing window to the front instead of opening a second copy.</source>
        <translation>Si está activado, al volver a abrir la aplicación se trae al frente la ventana existente en lugar de abrir una segunda copia.</translation>
    </message>
    <message>
        <source>Close to tray</source>
        <translation>Minimizar en la bandeja al cerrar</translation>
    </message>
    <message>
        <source>Hide to the notification area instead of quitting.</source>
        <translation>Ocultar en el área de notificación en lugar de salir.</translation>
    </message>
    <message>
        <source>When enabled, pressing the X button minimises Ombrix Player to the system tray. Use the tray icon menu to quit fully.</source>
        <translation>Si está activado, al pulsar el botón X, Ombrix Player se minimiza en la bandeja del sistema. Usa el menú del icono de la bandeja para salir por completo.</translation>
    </message>
    <message>
        <source>Confirm before quit</source>
        <translation>Confirmar antes de salir</translation>
    </message>
    <message>
        <source>Ask before closing the app from the dashboard or playlist.</source>
        <translation>Preguntar antes de cerrar la aplicación desde el panel o la lista de reproducción.</translation>
    </message>
    <message>
        <source>Disabled automatically when &apos;Close to tray&apos; is on, since the X button won&apos;t actually quit and confirmation is unnecessary.</source>
        <translation>Se desactiva automáticamente cuando «Minimizar en la bandeja al cerrar» está activado, ya que el botón X no cierra realmente la aplicación y la confirmación no es necesaria.</translation>
    </message>
    <message>
        <source>Screenshot button</source>
        <translation>Botón de captura de pantalla</translation>
    </message>
    <message>
        <source>Show a small capture button in the bottom-right corner.</source>
        <translation>Mostrar un pequeño botón de captura en la esquina inferior derecha.</translation>
    </message>
    <message>
        <source>Clicking it hides the button, saves a PNG of the window to Pictures/OmbrixPlayer, then restores the button.</source>
        <translation>Al hacer clic, el botón se oculta, se guarda un PNG de la ventana en Imágenes/OmbrixPlayer y el botón vuelve a aparecer.</translation>
    </message>
    <message>
        <source>Customization</source>
        <translation>Personalización</translation>
    </message>
    <message>
        <source>System theme, recommended window size, and Coral accent color.</source>
        <translation>Tema del sistema, tamaño de ventana recomendado y color de énfasis Coral.</translation>
    </message>
    <message>
        <source>Sets theme to System, accent to Coral, and clears saved window size. Changes apply when you press Apply.</source>
        <translation>Establece el tema Sistema y el color de énfasis Coral, y borra el tamaño de ventana guardado. Los cambios se aplican al pulsar Aplicar.</translation>
    </message>
    <message>
        <source>Image cache size</source>
        <translation>Tamaño de la caché de imágenes</translation>
    </message>
    <message>
        <source>RAM for images.</source>
        <translation>RAM para imágenes.</translation>
    </message>
    <message>
        <source>How much RAM to keep images in memory for instant display. Higher = fewer disk reads when revisiting categories.</source>
        <translation>Cuánta RAM se usa para mantener las imágenes en memoria y mostrarlas al instante. Cuanto mayor, menos lecturas de disco al volver a visitar categorías.</translation>
    </message>
    <message>
        <source>Disk cache limit</source>
        <translation>Límite de la caché en disco</translation>
    </message>
    <message>
        <source>Max disk space for images.</source>
        <translation>Espacio máximo en disco para imágenes.</translation>
    </message>
    <message>
        <source>Maximum disk space for downloaded images. Oldest files are removed when the limit is reached.</source>
        <translation>Espacio máximo en disco para las imágenes descargadas. Cuando se alcanza el límite, se eliminan los archivos más antiguos.</translation>
    </message>
    <message>
        <source>Video engine</source>
        <translation>Motor de vídeo</translation>
    </message>
    <message>
        <source>Which libVLC generation decodes and renders video.</source>
        <translation>Qué generación de libVLC decodifica y renderiza el vídeo.</translation>
    </message>
    <message>
        <source>Choose the engine that decodes and renders video. The default suits most setups. Takes effect after the app restarts.</source>
        <translation>Elige el motor que decodifica y renderiza el vídeo. El predeterminado sirve para la mayoría de los equipos. Se aplica después de reiniciar la aplicación.</translation>
    </message>
    <message>
        <source>Chromecast</source>
        <translation>Chromecast</translation>
    </message>
    <message>
        <source>Discover and stream to Chromecast devices on your network. Subtitles are not supported while casting; audio tracks are.</source>
        <translation>Detecta dispositivos Chromecast en tu red y envía contenido a ellos. Los subtítulos no son compatibles durante el envío; las pistas de audio, sí.</translation>
    </message>
    <message>
        <source>Casting works only with the VLC 3.0 engine. It is not possible on VLC 2.x, and it is turned off on VLC 4.0 because that build is not yet stable. This is a VLC limitation, not the app; VLC 4.0 support will return with its stable release. Disabled by default and takes effect after the app restarts.</source>
        <translation>El envío solo funciona con el motor VLC 3.0. No es posible con VLC 2.x y está desactivado en VLC 4.0 porque esa versión todavía no es estable. Es una limitación de VLC, no de la aplicación; la compatibilidad con VLC 4.0 volverá con su versión estable. Desactivado de forma predeterminada; se aplica después de reiniciar la aplicación.</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>Nivel de registro</translation>
    </message>
    <message>
        <source>How much detail the player writes to the diagnostics log.</source>
        <translation>Cuánto detalle escribe el reproductor en el registro de diagnóstico.</translation>
    </message>
    <message>
        <source>Errors and warnings is the default. Verbose captures the full VLC trace for troubleshooting; Off disables player logging. Takes effect on the next channel.</source>
        <translation>Errores y advertencias es el valor predeterminado. Detallado recoge la traza completa de VLC para solucionar problemas; Desactivado desactiva el registro del reproductor. Se aplica en el siguiente canal.</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>Renderizador</translation>
    </message>
    <message>
        <source>GPU API used to present decoded video frames.</source>
        <translation>API de GPU usada para presentar los fotogramas de vídeo decodificados.</translation>
    </message>
    <message>
        <source>NV12 (8-bit, 4:2:0)</source>
        <translation>NV12 (8 bits, 4:2:0)</translation>
    </message>
    <message>
        <source>Color format</source>
        <translation>Formato de color</translation>
    </message>
    <message>
        <source>Pixel format the decoder delivers frames in.</source>
        <translation>Formato de píxel en el que el decodificador entrega los fotogramas.</translation>
    </message>
    <message>
        <source>Fixed at NV12 (8-bit 4:2:0). Higher bit depths need a 10-bit display and pipeline.</source>
        <translation>Fijo en NV12 (8 bits 4:2:0). Las profundidades de bits mayores necesitan una pantalla y una cadena de procesamiento de 10 bits.</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>Espacio de color</translation>
    </message>
    <message>
        <source>YUV to RGB conversion matrix used by the renderer.</source>
        <translation>Matriz de conversión de YUV a RGB que usa el renderizador.</translation>
    </message>
    <message>
        <source>Rec. 709 fits most HD content. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU decide. Takes effect on the next channel.</source>
        <translation>Rec. 709 es adecuado para la mayoría del contenido HD. Solo los motores 2.2 y 3.0 lo aplican; con 4.0 decide la GPU. Se aplica en el siguiente canal.</translation>
    </message>
    <message>
        <source>Color range</source>
        <translation>Rango de color</translation>
    </message>
    <message>
        <source>How luma and chroma levels map to display values.</source>
        <translation>Cómo se asignan los niveles de luma y croma a los valores de la pantalla.</translation>
    </message>
    <message>
        <source>Limited (16-235) matches broadcast video. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU decide. Takes effect on the next channel.</source>
        <translation>Limitado (16-235) corresponde al vídeo de emisión. Solo los motores 2.2 y 3.0 lo aplican; con 4.0 decide la GPU. Se aplica en el siguiente canal.</translation>
    </message>
    <message>
        <source>Set password</source>
        <translation>Establecer contraseña</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Contraseña parental</translation>
    </message>
    <message>
        <source>Lock categories behind a password. It is kept only on this device and applies to every playlist.</source>
        <translation>Bloquea categorías con una contraseña. Solo se guarda en este dispositivo y se aplica a todas las listas de reproducción.</translation>
    </message>
    <message>
        <source>Email my password</source>
        <translation>Enviarme la contraseña por correo</translation>
    </message>
    <message>
        <source>Send the password to your account email if you forget it.</source>
        <translation>Envía la contraseña al correo electrónico de tu cuenta si la olvidas.</translation>
    </message>
    <message>
        <source>Remove protection</source>
        <translation>Quitar protección</translation>
    </message>
    <message>
        <source>Clear the password and unlock every category.</source>
        <translation>Borra la contraseña y desbloquea todas las categorías.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Incorrect current password</source>
        <translation>La contraseña actual es incorrecta</translation>
    </message>
    <message>
        <source>Enter a password</source>
        <translation>Introduce una contraseña</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Las contraseñas no coinciden</translation>
    </message>
    <message>
        <source>Parental password updated</source>
        <translation>Contraseña parental actualizada</translation>
    </message>
    <message>
        <source>Parental password set</source>
        <translation>Contraseña parental establecida</translation>
    </message>
    <message>
        <source>You need to be signed in to do that.</source>
        <translation>Debes haber iniciado sesión para hacer eso.</translation>
    </message>
    <message>
        <source>Sending your parental password to your email...</source>
        <translation>Enviando tu contraseña parental a tu correo electrónico...</translation>
    </message>
    <message>
        <source>Sent. Check your email for your parental password.</source>
        <translation>Enviada. Consulta tu correo electrónico para ver tu contraseña parental.</translation>
    </message>
    <message>
        <source>Remove parental protection</source>
        <translation>Quitar la protección parental</translation>
    </message>
    <message>
        <source>Enter your parental password to remove it and unlock every category.</source>
        <translation>Introduce tu contraseña parental para quitarla y desbloquear todas las categorías.</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>La contraseña no es correcta.</translation>
    </message>
    <message>
        <source>Parental protection removed</source>
        <translation>Se ha quitado la protección parental</translation>
    </message>
    <message>
        <source>Could not save the settings: the settings file cannot be written.</source>
        <translation>No se pudieron guardar los ajustes: no se puede escribir el archivo de ajustes.</translation>
    </message>
    <message>
        <source>Could not save the parental password: the settings file cannot be written.</source>
        <translation>No se pudo guardar la contraseña parental: no se puede escribir el archivo de ajustes.</translation>
    </message>
    <message>
        <source>Could not remove the parental password: the settings file cannot be written.</source>
        <translation>No se pudo quitar la contraseña parental: no se puede escribir el archivo de ajustes.</translation>
    </message>
</context>
<context>
    <name>xui::Sidebar</name>
    <message>
        <source>Close menu</source>
        <translation>Cerrar menú</translation>
    </message>
    <message>
        <source>Theme settings</source>
        <translation>Configuración del tema</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Listas de reproducción</translation>
    </message>
    <message>
        <source>Multi Screen</source>
        <translation>Multipantalla</translation>
    </message>
    <message>
        <source>Speed Test</source>
        <translation>Prueba de velocidad</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>App Logs</source>
        <translation>Registros de la aplicación</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>Informar de un problema</translation>
    </message>
    <message>
        <source>Rate the App</source>
        <translation>Valorar la aplicación</translation>
    </message>
    <message>
        <source>App version: v%1 - </source>
        <translation>Versión de la aplicación: v%1 - </translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>xui::SleepTimerMenu</name>
    <message>
        <source>Sleep timer</source>
        <translation>Temporizador de apagado</translation>
    </message>
    <message>
        <source>Stops in %1</source>
        <translation>Se detiene dentro de %1</translation>
    </message>
    <message>
        <source>Playback stops when the timer ends.</source>
        <translation>La reproducción se detiene cuando termina el temporizador.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Playback will stop in %1.</source>
        <translation>La reproducción se detendrá dentro de %1.</translation>
    </message>
    <message>
        <source>Sleep timer turned off.</source>
        <translation>Temporizador de apagado desactivado.</translation>
    </message>
</context>
<context>
    <name>xui::SpeedTestDialog</name>
    <message>
        <source>Speed test</source>
        <translation>Prueba de velocidad</translation>
    </message>
    <message>
        <source>Ready when you are</source>
        <translation>Cuando quieras</translation>
    </message>
    <message>
        <source>Server: EU-Central · Frankfurt</source>
        <translation>Servidor: EU-Central · Fráncfort</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>DESCARGA</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>SUBIDA</translation>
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
        <translation>Iniciar prueba</translation>
    </message>
    <message>
        <source>Stop test</source>
        <translation>Detener prueba</translation>
    </message>
    <message>
        <source>Measuring latency…</source>
        <translation>Midiendo la latencia…</translation>
    </message>
    <message>
        <source>Testing download…</source>
        <translation>Probando la descarga…</translation>
    </message>
    <message>
        <source>Testing upload…</source>
        <translation>Probando la subida…</translation>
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
        <translation>Repetir prueba</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>Error en la prueba</translation>
    </message>
</context>
<context>
    <name>xui::StreamProbeDialog</name>
    <message>
        <source>Stream info</source>
        <translation>Información del stream</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Reading stream information for &quot;%1&quot;…</source>
        <translation>Leyendo la información del stream de «%1»…</translation>
    </message>
    <message>
        <source>Could not read stream information for this channel.</source>
        <translation>No se ha podido leer la información del stream de este canal.</translation>
    </message>
    <message>
        <source>Stream info copied to clipboard.</source>
        <translation>Información del stream copiada en el portapapeles.</translation>
    </message>
    <message>
        <source>Could not read stream information for this movie.</source>
        <translation>No se ha podido leer la información del stream de esta película.</translation>
    </message>
    <message>
        <source>Could not read stream information for this episode.</source>
        <translation>No se ha podido leer la información del stream de este episodio.</translation>
    </message>
</context>
<context>
    <name>xui::SubtitlePreview</name>
    <message>
        <source>This is a subtitle preview</source>
        <translation>Esto es una vista previa de los subtítulos</translation>
    </message>
</context>
<context>
    <name>xui::SyncChangesDialog</name>
    <message>
        <source>Live TV</source>
        <translation>TV en directo</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Películas</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Añadidos</translation>
    </message>
    <message>
        <source>Nothing added</source>
        <translation>No se ha añadido nada</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Eliminados</translation>
    </message>
    <message>
        <source>Nothing removed</source>
        <translation>No se ha eliminado nada</translation>
    </message>
    <message>
        <source>Sync changes</source>
        <translation>Cambios de la sincronización</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>xui::TextInputMenu</name>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>xui::ThemeToggleButton</name>
    <message>
        <source>%1 mode</source>
        <comment>tooltip of the theme button: the theme a click switches to</comment>
        <translation>Modo %1</translation>
    </message>
</context>
<context>
    <name>xui::TotpDialog</name>
    <message>
        <source>Enter the 6-digit code.</source>
        <translation>Introduce el código de 6 dígitos.</translation>
    </message>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>Autenticación en dos pasos</translation>
    </message>
    <message>
        <source>Two-factor authentication</source>
        <translation>Autenticación en dos pasos</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>Código de 6 dígitos</translation>
    </message>
    <message>
        <source>123456</source>
        <translation>123456</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>Verificando…</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verificar</translation>
    </message>
</context>
<context>
    <name>xui::TrailerWindow</name>
    <message>
        <source>Trailer</source>
        <translation>Tráiler</translation>
    </message>
    <message>
        <source>This trailer link cannot be opened.</source>
        <translation>No se puede abrir este enlace del tráiler.</translation>
    </message>
    <message>
        <source>The trailer could not be opened in a web browser.</source>
        <translation>No se pudo abrir el tráiler en un navegador web.</translation>
    </message>
</context>
<context>
    <name>xui::UpdateDialog</name>
    <message>
        <source>Update Required</source>
        <translation>Actualización obligatoria</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Descargando actualización...</translation>
    </message>
    <message>
        <source>The update could not be installed</source>
        <translation>No se ha podido instalar la actualización</translation>
    </message>
    <message>
        <source>Open download page</source>
        <translation>Abrir página de descarga</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <translation>d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
    </message>
    <message>
        <source>Verifying download...</source>
        <translation>Verificando la descarga...</translation>
    </message>
    <message>
        <source>Starting installer...</source>
        <translation>Iniciando el instalador...</translation>
    </message>
    <message>
        <source>The installer was downloaded but could not be started. You can download the update manually from our website.</source>
        <translation>El instalador se ha descargado, pero no se ha podido iniciar. Puedes descargar la actualización manualmente desde nuestro sitio web.</translation>
    </message>
</context>
<context>
    <name>xui::WelcomeDialog</name>
    <message>
        <source>Welcome to Ombrix Player</source>
        <translation>Te damos la bienvenida a Ombrix Player</translation>
    </message>
    <message>
        <source>Choose your language and appearance. You can change these anytime in Settings.</source>
        <translation>Elige el idioma y la apariencia. Puedes cambiarlos cuando quieras en Configuración.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Color de énfasis</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>xui::account</name>
    <message>
        <source>Show info</source>
        <translation>Mostrar información</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 horas</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 horas</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 horas</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 días</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 días</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 días</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Cada hora</translation>
    </message>
    <message>
        <source>Every 3 hours</source>
        <translation>Cada 3 horas</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>Cada 6 horas</translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation>Cada 12 horas</translation>
    </message>
    <message>
        <source>Every 24 hours (daily)</source>
        <translation>Cada 24 horas (a diario)</translation>
    </message>
    <message>
        <source>Every 2 days</source>
        <translation>Cada 2 días</translation>
    </message>
    <message>
        <source>Every 3 days</source>
        <translation>Cada 3 días</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Cada semana</translation>
    </message>
    <message>
        <source>Auto (system timezone)</source>
        <translation>Automático (zona horaria del sistema)</translation>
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
        <translation>Cambios pendientes · haz clic en Guardar para aplicarlos</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Restablece estos campos a sus valores predeterminados y pulsa Guardar para aplicarlos</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>xui::detail</name>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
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
        <translation>Temporada %1</translation>
    </message>
</context>
<context>
    <name>xui::list_column</name>
    <message>
        <source>Clear all</source>
        <translation>Borrar todo</translation>
    </message>
</context>
</TS>
