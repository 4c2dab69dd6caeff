<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ApiClient</name>
    <message>
        <source>The service is briefly down for maintenance. Please try again shortly.</source>
        <translation>Сервис ненадолго отключен для технического обслуживания. Повторите попытку немного позже.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server. Check your connection and try again.</source>
        <translation>Не удалось связаться с сервером. Проверьте подключение и повторите попытку.</translation>
    </message>
    <message>
        <source>The server ran into a problem. Please try again in a moment.</source>
        <translation>На сервере возникла проблема. Повторите попытку через несколько секунд.</translation>
    </message>
    <message>
        <source>Your session has expired. Please sign in again.</source>
        <translation>Сеанс истек. Войдите снова.</translation>
    </message>
    <message>
        <source>Invalid email or password.</source>
        <translation>Неверный адрес электронной почты или пароль.</translation>
    </message>
    <message>
        <source>That two-factor code isn&apos;t right.</source>
        <translation>Неверный код двухфакторной аутентификации.</translation>
    </message>
    <message>
        <source>Please verify your email address before signing in.</source>
        <translation>Подтвердите адрес электронной почты, прежде чем входить.</translation>
    </message>
    <message>
        <source>We couldn&apos;t find what you were looking for.</source>
        <translation>Не удалось найти то, что вы искали.</translation>
    </message>
    <message>
        <source>Please check the highlighted fields and try again.</source>
        <translation>Проверьте выделенные поля и повторите попытку.</translation>
    </message>
    <message>
        <source>The app sent a request the server couldn&apos;t accept.</source>
        <translation>Приложение отправило запрос, который сервер не смог принять.</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Что-то пошло не так. Повторите попытку.</translation>
    </message>
    <message>
        <source>Update payload failed validation.</source>
        <translation>Полученные сведения об обновлении недействительны.</translation>
    </message>
</context>
<context>
    <name>AppWindow</name>
    <message>
        <source>Could not clear the cache. It may still be in use. Try again in a moment.</source>
        <translation>Не удалось очистить кэш. Возможно, он еще используется. Повторите попытку через несколько секунд.</translation>
    </message>
    <message>
        <source>Delete cache</source>
        <translation>Удалить кэш</translation>
    </message>
    <message>
        <source>Delete the local cache for this playlist?&lt;br&gt;This clears channels, movies, series and the program guide (EPG), which are re-downloaded the next time you open it. Your favorites and settings are kept.</source>
        <translation>Удалить локальный кэш этого плейлиста?&lt;br&gt;Будут удалены каналы, фильмы, сериалы и телепрограмма (EPG); они будут загружены заново при следующем открытии. Избранное и настройки сохранятся.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>The cache for this playlist has been cleared. Open it to fetch fresh data from the server.</source>
        <translation>Кэш этого плейлиста очищен. Откройте плейлист, чтобы получить свежие данные с сервера.</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>Удалить настройки</translation>
    </message>
    <message>
        <source>Delete your saved settings for this playlist?&lt;br&gt;This removes favorites, watch history, parental locks, and player, EPG and connection preferences. The cached content is kept. EPG and stream settings cannot be restored from the server.</source>
        <translation>Удалить сохраненные настройки этого плейлиста?&lt;br&gt;Будут удалены избранное, история просмотра, родительские блокировки, а также настройки плеера, EPG и подключения. Кэшированное содержимое сохранится. Настройки EPG и потоков невозможно восстановить с сервера.</translation>
    </message>
    <message>
        <source>Your settings for this playlist have been removed.</source>
        <translation>Ваши настройки для этого плейлиста удалены.</translation>
    </message>
    <message>
        <source>Could not remove the settings. The cache may still be in use. Try again in a moment.</source>
        <translation>Не удалось удалить настройки. Возможно, кэш еще используется. Повторите попытку через несколько секунд.</translation>
    </message>
    <message>
        <source>Show Ombrix Player</source>
        <translation>Показать Ombrix Player</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Switching</source>
        <translation>Переключение</translation>
    </message>
    <message>
        <source>Still running in the notification area</source>
        <translation>Программа продолжает работать в области уведомлений</translation>
    </message>
    <message>
        <source>Right-click the tray icon to quit.</source>
        <translation>Чтобы выйти, щелкните значок в трее правой кнопкой мыши.</translation>
    </message>
    <message>
        <source>Quit Ombrix Player</source>
        <translation>Выход из Ombrix Player</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Вы действительно хотите выйти?</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Остаться</translation>
    </message>
    <message>
        <source>The cache file for this playlist was damaged. A fresh cache was started and the damaged file was kept aside.</source>
        <translation>Файл кэша этого плейлиста был повреждён. Создан новый кэш, а повреждённый файл сохранён отдельно.</translation>
    </message>
    <message>
        <source>Some of your favorites and watch progress could not be read from it.</source>
        <translation>Часть избранного и прогресса просмотра не удалось из него прочитать.</translation>
    </message>
    <message>
        <source>Some of your favorites could not be read from it. Your watch progress was kept.</source>
        <translation>Часть избранного не удалось из него прочитать. Прогресс просмотра сохранён.</translation>
    </message>
    <message>
        <source>Some of your watch progress could not be read from it. Your favorites were kept.</source>
        <translation>Часть прогресса просмотра не удалось из него прочитать. Избранное сохранено.</translation>
    </message>
    <message>
        <source>Your favorites and watch progress were kept.</source>
        <translation>Избранное и прогресс просмотра сохранены.</translation>
    </message>
    <message>
        <source>The tab and categories you last opened were not kept.</source>
        <translation>Последние открытые вкладка и категории не сохранены.</translation>
    </message>
    <message>
        <source>Some changes you made before Ombrix Player last closed couldn&apos;t be saved.</source>
        <translation>Не удалось сохранить некоторые изменения, сделанные до последнего закрытия Ombrix Player.</translation>
    </message>
    <message>
        <source>Changes you made before Ombrix Player last closed have been saved.</source>
        <translation>Изменения, сделанные до последнего закрытия Ombrix Player, сохранены.</translation>
    </message>
</context>
<context>
    <name>AppleOAuth</name>
    <message>
        <source>Failed to start local callback listener: %1</source>
        <translation>Не удалось запустить локальный обработчик обратного вызова: %1</translation>
    </message>
    <message>
        <source>Invalid sign-in callback request.</source>
        <translation>Недопустимый запрос обратного вызова при входе.</translation>
    </message>
    <message>
        <source>Sign-in callback missing query parameters.</source>
        <translation>В обратном вызове при входе отсутствуют параметры запроса.</translation>
    </message>
    <message>
        <source>Sign-in cancelled</source>
        <translation>Вход отменен</translation>
    </message>
    <message>
        <source>No changes were made. Close this tab and return to Ombrix Player.</source>
        <translation>Изменения не внесены. Закройте эту вкладку и вернитесь в Ombrix Player.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Вход выполнен</translation>
    </message>
    <message>
        <source>You&apos;re signed in</source>
        <translation>Вы вошли в систему</translation>
    </message>
    <message>
        <source>Welcome back. You can return to Ombrix Player and continue.</source>
        <translation>С возвращением! Вернитесь в Ombrix Player, чтобы продолжить.</translation>
    </message>
    <message>
        <source>Sign-in code missing from callback.</source>
        <translation>В обратном вызове отсутствует код входа.</translation>
    </message>
    <message>
        <source>Sign in timed out. Please try again.</source>
        <translation>Время ожидания входа истекло. Повторите попытку.</translation>
    </message>
    <message>
        <source>Missing sign-in code.</source>
        <translation>Отсутствует код входа.</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>No playlists yet.</source>
        <translation>Плейлистов пока нет.</translation>
    </message>
    <message>
        <source>Add your first playlist to get started.</source>
        <translation>Добавьте первый плейлист, чтобы начать.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server</source>
        <translation>Не удалось связаться с сервером</translation>
    </message>
    <message>
        <source>Check your connection and try again.</source>
        <translation>Проверьте подключение и повторите попытку.</translation>
    </message>
    <message>
        <source>Under maintenance</source>
        <translation>Технические работы</translation>
    </message>
    <message>
        <source>The service is briefly down for maintenance. Please try again shortly.</source>
        <translation>Сервис ненадолго отключен для технического обслуживания. Повторите попытку немного позже.</translation>
    </message>
    <message>
        <source>Loading playlists…</source>
        <translation>Загрузка плейлистов…</translation>
    </message>
    <message>
        <source>Manage and switch between your saved sources.</source>
        <translation>Управляйте сохраненными источниками и переключайтесь между ними.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Continue offline</source>
        <translation>Продолжить офлайн</translation>
    </message>
    <message>
        <source>New playlist</source>
        <translation>Новый плейлист</translation>
    </message>
    <message>
        <source>Add playlist</source>
        <translation>Добавить плейлист</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Something went wrong on the server</source>
        <translation>Ошибка на сервере</translation>
    </message>
    <message>
        <source>Please try again in a moment.</source>
        <translation>Повторите попытку через несколько секунд.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load your playlists</source>
        <translation>Не удалось загрузить плейлисты</translation>
    </message>
    <message>
        <source>Offline mode. Showing your saved playlists from cache.</source>
        <translation>Автономный режим. Показаны сохраненные плейлисты из кэша.</translation>
    </message>
    <message>
        <source>Not available in offline mode.</source>
        <translation>Недоступно в автономном режиме.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been added to your list.</source>
        <translation>Плейлист «%1» добавлен в ваш список.</translation>
    </message>
    <message>
        <source>Delete playlist</source>
        <translation>Удалить плейлист</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?
This will remove the playlist and its local cache.</source>
        <translation>Удалить «%1»?
Плейлист и его локальный кэш будут удалены.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>Не удалось удалить</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Родительский пароль</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Deleting this playlist&apos;s settings also removes its parental locks.

Enter the parental password to continue.</source>
        <translation>При удалении настроек этого плейлиста также удаляются его родительские блокировки.

Введите родительский пароль, чтобы продолжить.</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Неверный пароль</translation>
    </message>
    <message>
        <source>The password is incorrect. Please try again.</source>
        <translation>Неверный пароль. Повторите попытку.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <source>Unlock playlist</source>
        <translation>Разблокировать плейлист</translation>
    </message>
    <message>
        <source>Invalid playlist</source>
        <translation>Недопустимый плейлист</translation>
    </message>
    <message>
        <source>This playlist&apos;s URL is missing the username or password needed to authenticate with the provider.</source>
        <translation>В URL этого плейлиста отсутствует имя пользователя или пароль, необходимые для аутентификации у провайдера.</translation>
    </message>
    <message>
        <source>Credentials rejected</source>
        <translation>Учетные данные отклонены</translation>
    </message>
    <message>
        <source>The provider rejected this playlist&apos;s username and password.

Open the playlist&apos;s edit menu and double-check the credentials, or contact your provider if you believe they should still work.</source>
        <translation>Провайдер отклонил имя пользователя и пароль этого плейлиста.

Откройте меню изменения плейлиста и проверьте учетные данные или обратитесь к провайдеру, если считаете, что они должны работать.</translation>
    </message>
    <message>
        <source>Subscription expired</source>
        <translation>Подписка истекла</translation>
    </message>
    <message>
        <source>Your subscription ended on %1.

</source>
        <translation>Ваша подписка закончилась %1.

</translation>
    </message>
    <message>
        <source>Renew with your provider, then come back and try again.</source>
        <translation>Продлите ее у провайдера, затем вернитесь и повторите попытку.</translation>
    </message>
    <message>
        <source>Account banned</source>
        <translation>Аккаунт заблокирован</translation>
    </message>
    <message>
        <source>The provider has permanently banned this account.

Contact your provider to find out why. We can&apos;t open the playlist while the account is in this state.</source>
        <translation>Провайдер навсегда заблокировал этот аккаунт.

Обратитесь к провайдеру, чтобы узнать причину. Открыть плейлист, пока аккаунт находится в таком состоянии, невозможно.</translation>
    </message>
    <message>
        <source>Account disabled</source>
        <translation>Аккаунт отключен</translation>
    </message>
    <message>
        <source>The provider has temporarily disabled this account.

This usually clears once the provider re-enables it. Try again later, or contact them if it persists.</source>
        <translation>Провайдер временно отключил этот аккаунт.

Обычно это проходит, когда провайдер снова его включает. Повторите попытку позже или обратитесь к провайдеру, если проблема сохраняется.</translation>
    </message>
    <message>
        <source>Account not active</source>
        <translation>Аккаунт неактивен</translation>
    </message>
    <message>
        <source>

Provider message: %1</source>
        <translation>

Сообщение провайдера: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach server</source>
        <translation>Не удалось связаться с сервером</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the server didn&apos;t respond. Check your network and try again.%1</source>
        <translation>Не удалось проверить аккаунт этого плейлиста, так как сервер не ответил. Проверьте сетевое подключение и повторите попытку.%1</translation>
    </message>
    <message>
        <source>You have 1 playlist in total.</source>
        <translation>Всего у вас 1 плейлист.</translation>
    </message>
    <message numerus="yes">
        <source>You have %n playlists in total.</source>
        <translation>
            <numerusform>Всего у вас %n плейлист.</numerusform>
            <numerusform>Всего у вас %n плейлиста.</numerusform>
            <numerusform>Всего у вас %n плейлистов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your &lt;span style=&apos;color:%1;&apos;&gt;Playlists&lt;/span&gt;</source>
        <translation>Ваши &lt;span style=&apos;color:%1;&apos;&gt;плейлисты&lt;/span&gt;</translation>
    </message>
    <message>
        <source>This playlist is password-protected.

Enter the password to open &quot;%1&quot;.</source>
        <translation>Этот плейлист защищен паролем.

Введите пароль, чтобы открыть «%1».</translation>
    </message>
    <message>
        <source>This playlist is password-protected.

Enter the password to edit &quot;%1&quot;.</source>
        <translation>Этот плейлист защищен паролем.

Введите пароль, чтобы изменить «%1».</translation>
    </message>
    <message>
        <source>This playlist is password-protected.

Enter the password to delete &quot;%1&quot;.</source>
        <translation>Этот плейлист защищен паролем.

Введите пароль, чтобы удалить «%1».</translation>
    </message>
    <message>
        <source>The provider returned an unexpected status for this account, so we can&apos;t open the playlist right now.</source>
        <translation>Провайдер вернул неожиданный статус для этого аккаунта, поэтому открыть плейлист сейчас невозможно.</translation>
    </message>
    <message>
        <source>The provider returned an unexpected status (&quot;%1&quot;) for this account, so we can&apos;t open the playlist right now.</source>
        <translation>Провайдер вернул неожиданный статус («%1») для этого аккаунта, поэтому открыть плейлист сейчас невозможно.</translation>
    </message>
    <message>
        <source>The request was cancelled.</source>
        <translation>Запрос был отменен.</translation>
    </message>
    <message>
        <source>Your saved playlists could not be read.</source>
        <translation>Не удалось прочитать сохранённые плейлисты.</translation>
    </message>
    <message>
        <source>Connect to the internet once to download them again.</source>
        <translation>Подключитесь к интернету, чтобы загрузить их снова.</translation>
    </message>
</context>
<context>
    <name>GoogleOAuth</name>
    <message>
        <source>Failed to start local callback listener: %1</source>
        <translation>Не удалось запустить локальный обработчик обратного вызова: %1</translation>
    </message>
    <message>
        <source>Invalid OAuth callback request.</source>
        <translation>Недопустимый запрос обратного вызова OAuth.</translation>
    </message>
    <message>
        <source>OAuth callback missing query parameters.</source>
        <translation>В обратном вызове OAuth отсутствуют параметры запроса.</translation>
    </message>
    <message>
        <source>Sign-in cancelled</source>
        <translation>Вход отменен</translation>
    </message>
    <message>
        <source>No changes were made. Close this tab and return to Ombrix Player.</source>
        <translation>Изменения не внесены. Закройте эту вкладку и вернитесь в Ombrix Player.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Вход выполнен</translation>
    </message>
    <message>
        <source>You&apos;re signed in</source>
        <translation>Вы вошли в систему</translation>
    </message>
    <message>
        <source>Welcome back. You can return to Ombrix Player and continue.</source>
        <translation>С возвращением! Вернитесь в Ombrix Player, чтобы продолжить.</translation>
    </message>
    <message>
        <source>Token exchange failed: %1</source>
        <translation>Не удалось обменять токен: %1</translation>
    </message>
    <message>
        <source>Google did not return an id_token.</source>
        <translation>Google не вернул id_token.</translation>
    </message>
    <message>
        <source>State mismatch.</source>
        <translation>Ответ не соответствует запросу.</translation>
    </message>
    <message>
        <source>OAuth state mismatch.</source>
        <translation>Ответ входа не соответствует запросу (другое состояние OAuth).</translation>
    </message>
    <message>
        <source>Missing authorization code.</source>
        <translation>Отсутствует код авторизации.</translation>
    </message>
    <message>
        <source>Authorization code missing from callback.</source>
        <translation>В ответе браузера отсутствует код авторизации.</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Your playlists,</source>
        <translation>Ваши плейлисты —</translation>
    </message>
    <message>
        <source>anywhere.</source>
        <translation>где угодно.</translation>
    </message>
    <message>
        <source>Cloud-stored M3U playlists you can reach from any of your devices. No exports, no re-pasting links.</source>
        <translation>M3U-плейлисты в облаке, доступные с любого вашего устройства. Без экспорта и повторной вставки ссылок.</translation>
    </message>
    <message>
        <source>One cloud, every device</source>
        <translation>Одно облако — все устройства</translation>
    </message>
    <message>
        <source>Save once, sign in anywhere. No re-pasting, no setup.</source>
        <translation>Сохраните один раз и входите где угодно. Без повторной вставки и настройки.</translation>
    </message>
    <message>
        <source>Built-in security</source>
        <translation>Встроенная защита</translation>
    </message>
    <message>
        <source>Two-factor auth, OAuth, and active device control.</source>
        <translation>Двухфакторная аутентификация, OAuth и управление активными устройствами.</translation>
    </message>
    <message>
        <source>Fast, clean, private</source>
        <translation>Быстро, чисто, конфиденциально</translation>
    </message>
    <message>
        <source>No ads, no tracking. Just your playlists.</source>
        <translation>Без рекламы и отслеживания. Только ваши плейлисты.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Нет аккаунта?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Регистрация</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Войти через Google</translation>
    </message>
    <message>
        <source>Sign in with Apple</source>
        <translation>Войти через Apple</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Забыли пароль?</translation>
    </message>
    <message>
        <source>Go to homepage</source>
        <translation>Перейти на сайт</translation>
    </message>
    <message>
        <source>or continue with email</source>
        <translation>или войдите по электронной почте</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Адрес электронной почты</translation>
    </message>
    <message>
        <source>you@example.com</source>
        <translation>you@example.com</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Your password</source>
        <translation>Ваш пароль</translation>
    </message>
    <message>
        <source>Show / hide password</source>
        <translation>Показать / скрыть пароль</translation>
    </message>
    <message>
        <source>Email is required.</source>
        <translation>Укажите адрес электронной почты.</translation>
    </message>
    <message>
        <source>A valid email is required.</source>
        <translation>Укажите действительный адрес электронной почты.</translation>
    </message>
    <message>
        <source>Password is required.</source>
        <translation>Укажите пароль.</translation>
    </message>
    <message>
        <source>Password must be at least 6 characters.</source>
        <translation>Пароль должен содержать не менее 6 символов.</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>Выполняется вход…</translation>
    </message>
    <message>
        <source>Finish signing in in your browser.</source>
        <translation>Завершите вход в браузере.</translation>
    </message>
    <message>
        <source>Connection problem</source>
        <translation>Проблема с подключением</translation>
    </message>
    <message>
        <source>Server problem</source>
        <translation>Проблема на сервере</translation>
    </message>
    <message>
        <source>Email not verified</source>
        <translation>Адрес электронной почты не подтвержден</translation>
    </message>
    <message>
        <source>Apple sign in failed</source>
        <translation>Не удалось войти через Apple</translation>
    </message>
    <message>
        <source>Google sign in failed</source>
        <translation>Не удалось войти через Google</translation>
    </message>
    <message>
        <source>Sign in failed</source>
        <translation>Не удалось войти</translation>
    </message>
</context>
<context>
    <name>QXmlStream</name>
    <message>
        <source>Encountered incorrectly encoded content.</source>
        <translation>Обнаружено содержимое в неверной кодировке.</translation>
    </message>
    <message>
        <source>Entity expands to more characters than the entity expansion limit.</source>
        <translation>Сущность раскрывается в большее число символов, чем допускает ограничение на раскрытие сущностей.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>System</source>
        <translation>Системная</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Бумага</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>Туман</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Шалфей</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Ирис</translation>
    </message>
    <message>
        <source>Solarized Light</source>
        <translation>Solarized Light</translation>
    </message>
    <message>
        <source>Latte</source>
        <translation>Латте</translation>
    </message>
    <message>
        <source>Dawn</source>
        <translation>Рассвет</translation>
    </message>
    <message>
        <source>Gruvbox Light</source>
        <translation>Gruvbox Light</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Снег</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Темная</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>Полночь</translation>
    </message>
    <message>
        <source>Fjord</source>
        <translation>Фьорд</translation>
    </message>
    <message>
        <source>Mocha</source>
        <translation>Мокко</translation>
    </message>
    <message>
        <source>Abyss</source>
        <translation>Бездна</translation>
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
        <translation>Требуется критическое обновление</translation>
    </message>
    <message>
        <source>Ombrix Player needs to install a critical update before you can continue.</source>
        <translation>Чтобы продолжить, Ombrix Player необходимо установить критическое обновление.</translation>
    </message>
</context>
<context>
    <name>app::PlaylistSession</name>
    <message>
        <source>This playlist is missing a public identifier from the server. Refresh the playlists list and try again.</source>
        <translation>У этого плейлиста нет публичного идентификатора с сервера. Обновите список плейлистов и повторите попытку.</translation>
    </message>
    <message>
        <source>Could not open the local cache for this playlist.</source>
        <translation>Не удалось открыть локальный кэш этого плейлиста.</translation>
    </message>
    <message>
        <source>This playlist has no offline content yet.
Connect once to download it, then it will be available offline.</source>
        <translation>Для этого плейлиста еще нет офлайн-содержимого.
Подключитесь один раз, чтобы загрузить его, после чего он будет доступен в автономном режиме.</translation>
    </message>
    <message>
        <source>Downloading playlist</source>
        <translation>Загрузка плейлиста</translation>
    </message>
    <message>
        <source>%1 / %2  ·  %3%</source>
        <translation>%1 / %2  ·  %3%</translation>
    </message>
    <message>
        <source>The server returned an empty playlist.</source>
        <translation>Сервер вернул пустой плейлист.</translation>
    </message>
    <message>
        <source>Parsing playlist</source>
        <translation>Обработка плейлиста</translation>
    </message>
    <message>
        <source>Parsing %1  ·  0.0s</source>
        <translation>Обработка %1  ·  0.0 с</translation>
    </message>
    <message>
        <source>This URL does not appear to be a valid M3U playlist.</source>
        <translation>Этот URL не похож на действительный M3U-плейлист.</translation>
    </message>
    <message>
        <source>Playlist downloaded but contains no entries.</source>
        <translation>Плейлист загружен, но не содержит записей.</translation>
    </message>
    <message>
        <source>Couldn&apos;t import the playlist. The cache file may be locked or the disk may be full.</source>
        <translation>Не удалось импортировать плейлист. Возможно, файл кэша заблокирован или диск заполнен.</translation>
    </message>
    <message>
        <source>Finishing up</source>
        <translation>Завершение</translation>
    </message>
    <message>
        <source>Saving to local cache</source>
        <translation>Сохранение в локальный кэш</translation>
    </message>
    <message>
        <source>Couldn&apos;t finish saving this playlist to the cache.</source>
        <translation>Не удалось завершить сохранение плейлиста в кэш.</translation>
    </message>
    <message>
        <source>This playlist URL is not valid.</source>
        <translation>Недопустимый URL плейлиста.</translation>
    </message>
    <message>
        <source>Connecting to server…</source>
        <translation>Подключение к серверу…</translation>
    </message>
    <message>
        <source>The server rejected the credentials for this playlist.</source>
        <translation>Сервер отклонил учетные данные этого плейлиста.</translation>
    </message>
    <message>
        <source>Saving %L1 categories</source>
        <translation>Сохранение категорий: %L1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1 categories to the cache.</source>
        <translation>Не удалось сохранить категории (%1) в кэш.</translation>
    </message>
    <message>
        <source>Loading Live TV</source>
        <translation>Загрузка прямого эфира</translation>
    </message>
    <message>
        <source>GET get_live_categories</source>
        <translation>GET get_live_categories</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>Прямой эфир</translation>
    </message>
    <message>
        <source>Loading channels</source>
        <translation>Загрузка каналов</translation>
    </message>
    <message>
        <source>GET get_live_streams</source>
        <translation>GET get_live_streams</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Live TV channels to the cache. The cache file may be locked.</source>
        <translation>Не удалось сохранить каналы прямого эфира в кэш. Возможно, файл кэша заблокирован.</translation>
    </message>
    <message>
        <source>Loading Movies</source>
        <translation>Загрузка фильмов</translation>
    </message>
    <message>
        <source>GET get_vod_categories</source>
        <translation>GET get_vod_categories</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Фильмы</translation>
    </message>
    <message>
        <source>Loading movies</source>
        <translation>Загрузка фильмов</translation>
    </message>
    <message>
        <source>GET get_vod_streams</source>
        <translation>GET get_vod_streams</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Movies to the cache. The cache file may be locked.</source>
        <translation>Не удалось сохранить фильмы в кэш. Возможно, файл кэша заблокирован.</translation>
    </message>
    <message>
        <source>Loading Series</source>
        <translation>Загрузка сериалов</translation>
    </message>
    <message>
        <source>GET get_series_categories</source>
        <translation>GET get_series_categories</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Сериалы</translation>
    </message>
    <message>
        <source>Loading series</source>
        <translation>Загрузка сериалов</translation>
    </message>
    <message>
        <source>GET get_series</source>
        <translation>GET get_series</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Series to the cache. The cache file may be locked.</source>
        <translation>Не удалось сохранить сериалы в кэш. Возможно, файл кэша заблокирован.</translation>
    </message>
    <message>
        <source>0 / %L1  ·  0%</source>
        <translation>0 / %L1  ·  0%</translation>
    </message>
    <message>
        <source>The server returned an error while syncing.</source>
        <translation>Сервер вернул ошибку во время синхронизации.</translation>
    </message>
    <message>
        <source>The playlist address must start with http:// or https://.</source>
        <translation>Адрес плейлиста должен начинаться с http:// или https://.</translation>
    </message>
    <message>
        <source>The reply to %1 is not a readable list (%2).</source>
        <translation>Ответ на %1 не является читаемым списком (%2).</translation>
    </message>
    <message>
        <source>The operation was cancelled before it finished.</source>
        <translation>Операция была отменена до завершения.</translation>
    </message>
    <message>
        <source>Unknown failure.</source>
        <translation>Неизвестная ошибка.</translation>
    </message>
    <message>
        <source>The local cache for this playlist could not be read. Use Reload cache or Delete cache to start a fresh one.</source>
        <translation>Не удалось прочитать локальный кэш этого плейлиста. Выберите «Перезагрузить кэш» или «Удалить кэш», чтобы создать новый.</translation>
    </message>
    <message>
        <source>The playlist download was cut off before the end. Nothing was changed; open the playlist again to retry.</source>
        <translation>Загрузка плейлиста оборвалась, не дойдя до конца. Ничего не изменено; откройте плейлист снова, чтобы повторить попытку.</translation>
    </message>
    <message numerus="yes">
        <source>The server didn&apos;t respond within %n seconds. Check your connection or try again.</source>
        <translation>
            <numerusform>Сервер не ответил в течение %n секунды. Проверьте подключение или повторите попытку.</numerusform>
            <numerusform>Сервер не ответил в течение %n секунд. Проверьте подключение или повторите попытку.</numerusform>
            <numerusform>Сервер не ответил в течение %n секунд. Проверьте подключение или повторите попытку.</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading playlist again to confirm it</source>
        <translation>Повторная загрузка плейлиста для проверки</translation>
    </message>
    <message>
        <source>The playlist download arrived damaged. Nothing was changed; open the playlist again to retry.</source>
        <translation>Плейлист загрузился повреждённым. Ничего не изменено; откройте плейлист снова, чтобы повторить попытку.</translation>
    </message>
    <message>
        <source>The playlist download may have been cut off: two downloads of it differed. Nothing was changed; open the playlist again to retry.</source>
        <translation>Загрузка плейлиста, возможно, оборвалась: две загрузки дали разный результат. Ничего не изменено; откройте плейлист снова, чтобы повторить попытку.</translation>
    </message>
    <message numerus="yes">
        <source>The server went silent for %n seconds while syncing. Check your connection or try again.</source>
        <translation>
            <numerusform>Сервер не отправлял данные в течение %n секунды во время синхронизации. Проверьте подключение или повторите попытку.</numerusform>
            <numerusform>Сервер не отправлял данные в течение %n секунд во время синхронизации. Проверьте подключение или повторите попытку.</numerusform>
            <numerusform>Сервер не отправлял данные в течение %n секунд во время синхронизации. Проверьте подключение или повторите попытку.</numerusform>
        </translation>
    </message>
    <message>
        <source>The server sent the playlist compressed in a form this program cannot read. Nothing was changed; ask your provider for a plain or gzip-compressed playlist.</source>
        <translation>Сервер прислал плейлист в сжатом виде, который эта программа не умеет читать. Ничего не изменено; попросите провайдера о несжатом плейлисте или о плейлисте, сжатом gzip.</translation>
    </message>
    <message>
        <source>The playlist is larger than the allowed %1 once decompressed. Nothing was changed; ask your provider for a smaller playlist, for example one with live channels only.</source>
        <translation>После распаковки плейлист больше допустимых %1. Ничего не изменено; попросите провайдера о плейлисте поменьше, например только с каналами в прямом эфире.</translation>
    </message>
    <message>
        <source>The provider refused a second download, which is needed to confirm that the playlist arrived whole. Your stored channels were kept; open the playlist again later and the new list will be confirmed.</source>
        <translation>Провайдер отказал во второй загрузке, которая нужна, чтобы убедиться, что плейлист пришёл целиком. Сохранённые каналы оставлены; откройте плейлист позже ещё раз, и новый список будет подтверждён.</translation>
    </message>
    <message>
        <source>The playlist&apos;s address or type changed, but its stored channels couldn&apos;t be cleared</source>
        <translation>Адрес или тип плейлиста изменился, но сохранённые каналы не удалось удалить</translation>
    </message>
    <message>
        <source>The playlist&apos;s address or type changed, but its stored channels couldn&apos;t be cleared. Open the playlist again to retry.</source>
        <translation>Адрес или тип плейлиста изменился, но сохранённые каналы не удалось удалить. Откройте плейлист ещё раз, чтобы повторить попытку.</translation>
    </message>
    <message>
        <source>%1: the disk is full. Free some disk space, then open the playlist again.</source>
        <translation>%1: диск заполнен. Освободите место на диске и откройте плейлист ещё раз.</translation>
    </message>
    <message>
        <source>%1: the cache file is read-only. Make the program&apos;s data folder writable, then open the playlist again.</source>
        <translation>%1: файл кэша доступен только для чтения. Разрешите запись в папку данных программы и откройте плейлист ещё раз.</translation>
    </message>
    <message>
        <source>%1: the local cache for this playlist is damaged. Use Reload cache or Delete cache to start a fresh one.</source>
        <translation>%1: локальный кэш этого плейлиста повреждён. Выберите «Перезагрузить кэш» или «Удалить кэш», чтобы создать новый.</translation>
    </message>
    <message>
        <source>%1: the disk reported an error. Check the disk, then open the playlist again.</source>
        <translation>%1: диск сообщил об ошибке. Проверьте диск и откройте плейлист ещё раз.</translation>
    </message>
    <message>
        <source>%1: another task held the cache file for too long. Open the playlist again to retry.</source>
        <translation>%1: другая задача слишком долго занимала файл кэша. Откройте плейлист ещё раз, чтобы повторить попытку.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the playlist to the cache</source>
        <translation>Не удалось сохранить плейлист в кэш</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1 categories to the cache</source>
        <translation>Не удалось сохранить категории (%1) в кэш</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Live TV channels to the cache</source>
        <translation>Не удалось сохранить каналы прямого эфира в кэш</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Movies to the cache</source>
        <translation>Не удалось сохранить фильмы в кэш</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Series to the cache</source>
        <translation>Не удалось сохранить сериалы в кэш</translation>
    </message>
    <message>
        <source>Could not open the local cache for this playlist</source>
        <translation>Не удалось открыть локальный кэш этого плейлиста</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the local cache for writing</source>
        <translation>Не удалось открыть локальный кэш для записи</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the local cache for writing.</source>
        <translation>Не удалось открыть локальный кэш для записи.</translation>
    </message>
    <message>
        <source>the playlist&apos;s saved state</source>
        <translation>сохранённое состояние плейлиста</translation>
    </message>
    <message>
        <source>your favorites</source>
        <translation>ваше избранное</translation>
    </message>
    <message>
        <source>your watch progress</source>
        <translation>ваш прогресс просмотра</translation>
    </message>
    <message>
        <source>the playlist&apos;s categories</source>
        <translation>категории плейлиста</translation>
    </message>
    <message>
        <source>the playlist&apos;s groups</source>
        <translation>группы плейлиста</translation>
    </message>
    <message>
        <source>the stored channels, movies and series</source>
        <translation>сохранённые каналы, фильмы и сериалы</translation>
    </message>
    <message>
        <source>the stored channels</source>
        <translation>сохранённые каналы</translation>
    </message>
    <message>
        <source>Part of the local cache for this playlist is damaged: %1. Use Reload cache to start a fresh cache that keeps what can still be read.</source>
        <translation>Часть локального кэша этого плейлиста повреждена: %1. Выберите «Перезагрузить кэш», чтобы создать новый кэш и сохранить всё, что ещё можно прочитать.</translation>
    </message>
    <message>
        <source>the program guide</source>
        <translation>телепрограмма</translation>
    </message>
</context>
<context>
    <name>app::UpdateDownloader</name>
    <message>
        <source>Could not create the download file (%1).</source>
        <translation>Не удалось создать файл загрузки (%1).</translation>
    </message>
    <message>
        <source>The downloaded file is incomplete (%1 of %2 bytes).</source>
        <translation>Файл загружен не полностью (%1 из %2 байт).</translation>
    </message>
    <message>
        <source>Could not write the download to disk (%1).</source>
        <translation>Не удалось записать загрузку на диск (%1).</translation>
    </message>
    <message>
        <source>The download server responded with HTTP %1.</source>
        <translation>Сервер загрузки ответил с кодом HTTP %1.</translation>
    </message>
    <message>
        <source>The download failed (%1).</source>
        <translation>Ошибка загрузки (%1).</translation>
    </message>
    <message>
        <source>The downloaded file failed its integrity check.</source>
        <translation>Загруженный файл не прошел проверку целостности.</translation>
    </message>
    <message>
        <source>Could not save the installer (%1).</source>
        <translation>Не удалось сохранить установщик (%1).</translation>
    </message>
</context>
<context>
    <name>guide::EpgWorker</name>
    <message>
        <source>Could not open local cache.</source>
        <translation>Не удалось открыть локальный кэш.</translation>
    </message>
    <message>
        <source>Invalid EPG URL.</source>
        <translation>Недопустимый URL EPG.</translation>
    </message>
    <message>
        <source>Could not update local cache.</source>
        <translation>Не удалось обновить локальный кэш.</translation>
    </message>
    <message>
        <source>Could not process the program guide.</source>
        <translation>Не удалось обработать телепрограмму.</translation>
    </message>
    <message>
        <source>Empty EPG response.</source>
        <translation>Пустой ответ EPG.</translation>
    </message>
    <message>
        <source>The program guide contains no programmes.</source>
        <translation>В телепрограмме нет ни одной передачи.</translation>
    </message>
    <message>
        <source>The program guide could not be read completely (%1).</source>
        <translation>Не удалось полностью прочитать телепрограмму (%1).</translation>
    </message>
    <message>
        <source>Database transaction failed to start.</source>
        <translation>Не удалось начать транзакцию базы данных.</translation>
    </message>
    <message>
        <source>Meta write failed.</source>
        <translation>Не удалось сохранить состояние телепрограммы.</translation>
    </message>
    <message>
        <source>Empty gzip body.</source>
        <translation>Пустое содержимое gzip.</translation>
    </message>
    <message>
        <source>Gzip stream truncated.</source>
        <translation>Поток gzip обрезан.</translation>
    </message>
    <message>
        <source>Gzip decompression failed: %1</source>
        <translation>Не удалось распаковать gzip: %1</translation>
    </message>
    <message>
        <source>The program guide is larger than the allowed %1 once decompressed.</source>
        <translation>После распаковки телепрограмма превышает допустимый размер %1.</translation>
    </message>
    <message>
        <source>The last guide update was interrupted.</source>
        <translation>Последнее обновление телегида было прервано.</translation>
    </message>
    <message>
        <source>The program guide came compressed in a form this program cannot read (%1).</source>
        <translation>Телепрограмма пришла в сжатом виде, который эта программа не умеет читать (%1).</translation>
    </message>
    <message>
        <source>Could not save the program guide: the disk is full. Free some disk space, then try again.</source>
        <translation>Не удалось сохранить телепрограмму: диск заполнен. Освободите место на диске и повторите попытку.</translation>
    </message>
    <message>
        <source>Could not save the program guide: the cache file is read-only. Make the program&apos;s data folder writable, then try again.</source>
        <translation>Не удалось сохранить телепрограмму: файл кэша доступен только для чтения. Разрешите запись в папку данных программы и повторите попытку.</translation>
    </message>
    <message>
        <source>Could not save the program guide: the local cache for this playlist is damaged. Use Reload cache or Delete cache to start a fresh one.</source>
        <translation>Не удалось сохранить телепрограмму: локальный кэш этого плейлиста повреждён. Выберите «Перезагрузить кэш» или «Удалить кэш», чтобы создать новый.</translation>
    </message>
    <message>
        <source>Could not save the program guide: the disk reported an error. Check the disk, then try again.</source>
        <translation>Не удалось сохранить телепрограмму: диск сообщил об ошибке. Проверьте диск и повторите попытку.</translation>
    </message>
    <message>
        <source>Could not save the program guide: another task held the cache file for too long.</source>
        <translation>Не удалось сохранить телепрограмму: другая задача слишком долго занимала файл кэша.</translation>
    </message>
</context>
<context>
    <name>human</name>
    <message>
        <source>Bad request format (HTTP 400). The server didn&apos;t understand the request.</source>
        <translation>Неверный формат запроса (HTTP 400). Сервер не понял запрос.</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP 401). Check your username and password.</source>
        <translation>Ошибка аутентификации (HTTP 401). Проверьте имя пользователя и пароль.</translation>
    </message>
    <message>
        <source>Payment required (HTTP 402). Your subscription may be inactive.</source>
        <translation>Требуется оплата (HTTP 402). Возможно, ваша подписка неактивна.</translation>
    </message>
    <message>
        <source>Access denied (HTTP 403). Your account may be expired or your IP may be blocked.</source>
        <translation>Доступ запрещен (HTTP 403). Возможно, срок действия аккаунта истек или ваш IP-адрес заблокирован.</translation>
    </message>
    <message>
        <source>The playlist URL was not found on the server (HTTP 404).</source>
        <translation>URL плейлиста не найден на сервере (HTTP 404).</translation>
    </message>
    <message>
        <source>The server doesn&apos;t allow this method (HTTP 405).</source>
        <translation>Сервер не разрешает этот метод (HTTP 405).</translation>
    </message>
    <message>
        <source>The server can&apos;t return the playlist in a usable format (HTTP 406).</source>
        <translation>Сервер не может вернуть плейлист в пригодном формате (HTTP 406).</translation>
    </message>
    <message>
        <source>Proxy authentication required (HTTP 407).</source>
        <translation>Требуется аутентификация на прокси-сервере (HTTP 407).</translation>
    </message>
    <message>
        <source>The server timed out waiting for the request (HTTP 408).</source>
        <translation>Истекло время ожидания запроса на сервере (HTTP 408).</translation>
    </message>
    <message>
        <source>Request conflicts with the server&apos;s state (HTTP 409).</source>
        <translation>Запрос конфликтует с состоянием сервера (HTTP 409).</translation>
    </message>
    <message>
        <source>The playlist is permanently gone from the server (HTTP 410).</source>
        <translation>Плейлист окончательно удален с сервера (HTTP 410).</translation>
    </message>
    <message>
        <source>The server requires a content length (HTTP 411).</source>
        <translation>Сервер требует указать длину содержимого (HTTP 411).</translation>
    </message>
    <message>
        <source>A precondition failed (HTTP 412).</source>
        <translation>Не выполнено предварительное условие (HTTP 412).</translation>
    </message>
    <message>
        <source>Request is too large (HTTP 413).</source>
        <translation>Слишком большой запрос (HTTP 413).</translation>
    </message>
    <message>
        <source>Request URL is too long (HTTP 414).</source>
        <translation>Слишком длинный URL запроса (HTTP 414).</translation>
    </message>
    <message>
        <source>Unsupported content type (HTTP 415).</source>
        <translation>Неподдерживаемый тип содержимого (HTTP 415).</translation>
    </message>
    <message>
        <source>Requested range can&apos;t be satisfied (HTTP 416).</source>
        <translation>Запрошенный диапазон не может быть предоставлен (HTTP 416).</translation>
    </message>
    <message>
        <source>The server couldn&apos;t meet the request&apos;s expectations (HTTP 417).</source>
        <translation>Сервер не может удовлетворить ожидания запроса (HTTP 417).</translation>
    </message>
    <message>
        <source>The request was sent to the wrong server (HTTP 421).</source>
        <translation>Запрос отправлен не на тот сервер (HTTP 421).</translation>
    </message>
    <message>
        <source>The server understood the request but can&apos;t process it (HTTP 422).</source>
        <translation>Сервер понял запрос, но не может его обработать (HTTP 422).</translation>
    </message>
    <message>
        <source>The resource is locked (HTTP 423).</source>
        <translation>Ресурс заблокирован (HTTP 423).</translation>
    </message>
    <message>
        <source>The server won&apos;t process an early request (HTTP 425).</source>
        <translation>Сервер не будет обрабатывать преждевременный запрос (HTTP 425).</translation>
    </message>
    <message>
        <source>The server requires an upgraded protocol (HTTP 426).</source>
        <translation>Сервер требует обновления протокола (HTTP 426).</translation>
    </message>
    <message>
        <source>The server requires a precondition (HTTP 428).</source>
        <translation>Сервер требует предварительного условия (HTTP 428).</translation>
    </message>
    <message>
        <source>Too many requests. Wait a moment and try again (HTTP 429).</source>
        <translation>Слишком много запросов. Подождите немного и повторите попытку (HTTP 429).</translation>
    </message>
    <message>
        <source>Request headers are too large (HTTP 431).</source>
        <translation>Слишком большие заголовки запроса (HTTP 431).</translation>
    </message>
    <message>
        <source>The content is legally unavailable (HTTP 451).</source>
        <translation>Содержимое недоступно по юридическим причинам (HTTP 451).</translation>
    </message>
    <message>
        <source>The server crashed while processing the request (HTTP 500). Try again later.</source>
        <translation>Сбой сервера при обработке запроса (HTTP 500). Повторите попытку позже.</translation>
    </message>
    <message>
        <source>The server doesn&apos;t support this operation (HTTP 501).</source>
        <translation>Сервер не поддерживает эту операцию (HTTP 501).</translation>
    </message>
    <message>
        <source>Bad gateway. The server got a bad response from upstream (HTTP 502).</source>
        <translation>Ошибка шлюза. Сервер получил недопустимый ответ от вышестоящего сервера (HTTP 502).</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable (HTTP 503). Try again later.</source>
        <translation>Сервер временно недоступен (HTTP 503). Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Gateway timed out (HTTP 504). Try again later.</source>
        <translation>Истекло время ожидания шлюза (HTTP 504). Повторите попытку позже.</translation>
    </message>
    <message>
        <source>HTTP version not supported by the server (HTTP 505).</source>
        <translation>Версия HTTP не поддерживается сервером (HTTP 505).</translation>
    </message>
    <message>
        <source>The server has a variant negotiation loop (HTTP 506).</source>
        <translation>На сервере возник цикл согласования вариантов (HTTP 506).</translation>
    </message>
    <message>
        <source>The server is out of storage (HTTP 507).</source>
        <translation>На сервере закончилось место (HTTP 507).</translation>
    </message>
    <message>
        <source>The server detected a request loop (HTTP 508).</source>
        <translation>Сервер обнаружил цикл запросов (HTTP 508).</translation>
    </message>
    <message>
        <source>The server requires further request extensions (HTTP 510).</source>
        <translation>Сервер требует дополнительных расширений запроса (HTTP 510).</translation>
    </message>
    <message>
        <source>Network authentication required (HTTP 511).</source>
        <translation>Требуется сетевая аутентификация (HTTP 511).</translation>
    </message>
    <message>
        <source>The server rejected the request (HTTP %1).</source>
        <translation>Сервер отклонил запрос (HTTP %1).</translation>
    </message>
    <message>
        <source>Server error (HTTP %1). Try again later.</source>
        <translation>Ошибка сервера (HTTP %1). Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Unexpected HTTP response: %1</source>
        <translation>Неожиданный ответ HTTP: %1</translation>
    </message>
    <message>
        <source>Network request failed.</source>
        <translation>Ошибка сетевого запроса.</translation>
    </message>
    <message>
        <source>The server returned an unexpected response.</source>
        <translation>Сервер вернул неожиданный ответ.</translation>
    </message>
    <message>
        <source>The server refused the connection. It may be down or blocking your IP.</source>
        <translation>Сервер отклонил подключение. Возможно, он не работает или блокирует ваш IP-адрес.</translation>
    </message>
    <message>
        <source>The server closed the connection before the response was complete.</source>
        <translation>Сервер закрыл соединение до завершения ответа.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find the server. The URL may be wrong or you may be offline.</source>
        <translation>Не удалось найти сервер. Возможно, URL неверен или нет подключения к сети.</translation>
    </message>
    <message>
        <source>Secure (HTTPS) connection failed. The certificate may be invalid or expired.</source>
        <translation>Не удалось установить защищенное (HTTPS) соединение. Возможно, сертификат недействителен или просрочен.</translation>
    </message>
    <message>
        <source>Your network connection is failing.</source>
        <translation>Сбой сетевого подключения.</translation>
    </message>
    <message>
        <source>Background network requests are not allowed.</source>
        <translation>Фоновые сетевые запросы запрещены.</translation>
    </message>
    <message>
        <source>The server redirected too many times.</source>
        <translation>Сервер выполнил слишком много перенаправлений.</translation>
    </message>
    <message>
        <source>The server redirected from HTTPS to HTTP, which is not allowed.</source>
        <translation>Сервер перенаправил с HTTPS на HTTP, что недопустимо.</translation>
    </message>
    <message>
        <source>An unknown network error occurred.</source>
        <translation>Произошла неизвестная сетевая ошибка.</translation>
    </message>
    <message>
        <source>Proxy server error. Check your proxy settings.</source>
        <translation>Ошибка прокси-сервера. Проверьте настройки прокси.</translation>
    </message>
    <message>
        <source>The requested operation isn&apos;t permitted on this content.</source>
        <translation>Запрошенная операция недопустима для этого содержимого.</translation>
    </message>
    <message>
        <source>The server asked us to resend the request, which can&apos;t be done safely.</source>
        <translation>Сервер запросил повторную отправку запроса, но это невозможно сделать безопасно.</translation>
    </message>
    <message>
        <source>Protocol error. The server&apos;s response is malformed.</source>
        <translation>Ошибка протокола. Ответ сервера имеет неверный формат.</translation>
    </message>
    <message>
        <source>Download timed out. The server stopped responding.</source>
        <translation>Истекло время ожидания загрузки. Сервер перестал отвечать.</translation>
    </message>
    <message>
        <source>Download timed out. The server didn&apos;t respond within 1 second.</source>
        <translation>Истекло время ожидания загрузки. Сервер не ответил в течение 1 секунды.</translation>
    </message>
    <message numerus="yes">
        <source>Download timed out. The server didn&apos;t respond within %n seconds.</source>
        <translation>
            <numerusform>Истекло время ожидания загрузки. Сервер не ответил в течение %n секунды.</numerusform>
            <numerusform>Истекло время ожидания загрузки. Сервер не ответил в течение %n секунд.</numerusform>
            <numerusform>Истекло время ожидания загрузки. Сервер не ответил в течение %n секунд.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>net</name>
    <message>
        <source>The download is larger than the allowed %1.</source>
        <translation>Размер загрузки превышает допустимые %1.</translation>
    </message>
    <message numerus="yes">
        <source>The download did not finish within the allowed %n seconds.</source>
        <translation>
            <numerusform>Загрузка не завершилась за отведенную %n секунду.</numerusform>
            <numerusform>Загрузка не завершилась за отведенные %n секунды.</numerusform>
            <numerusform>Загрузка не завершилась за отведенные %n секунд.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The download was too slow: less than %1 arrived in %n seconds.</source>
        <translation>
            <numerusform>Загрузка шла слишком медленно: за %n секунду получено меньше %1.</numerusform>
            <numerusform>Загрузка шла слишком медленно: за %n секунды получено меньше %1.</numerusform>
            <numerusform>Загрузка шла слишком медленно: за %n секунд получено меньше %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>net::SpeedTest</name>
    <message>
        <source>Couldn&apos;t reach the speed test server.</source>
        <translation>Не удалось связаться с сервером проверки скорости.</translation>
    </message>
    <message>
        <source>The speed test connection dropped.</source>
        <translation>Соединение для проверки скорости прервано.</translation>
    </message>
</context>
<context>
    <name>oauthloopback</name>
    <message>
        <source>Bad Request</source>
        <translation>Неверный запрос</translation>
    </message>
    <message>
        <source>Missing query parameters</source>
        <translation>Отсутствуют параметры запроса</translation>
    </message>
</context>
<context>
    <name>player::CastOverlay</name>
    <message>
        <source>Still searching. Make sure your TV and this device are on the same network.</source>
        <translation>Поиск продолжается. Убедитесь, что телевизор и это устройство находятся в одной сети.</translation>
    </message>
    <message>
        <source>Searching for cast devices...</source>
        <translation>Поиск устройств для трансляции...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Cast to TV</source>
        <translation>Трансляция на телевизор</translation>
    </message>
</context>
<context>
    <name>player::EpisodePickerOverlay</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Previous season</source>
        <translation>Предыдущий сезон</translation>
    </message>
    <message>
        <source>Next season</source>
        <translation>Следующий сезон</translation>
    </message>
    <message>
        <source>Browse seasons</source>
        <translation>Обзор сезонов</translation>
    </message>
    <message>
        <source>Seasons</source>
        <translation>Сезоны</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Серии</translation>
    </message>
    <message>
        <source>E%1</source>
        <translation>Серия %1</translation>
    </message>
</context>
<context>
    <name>player::EqualizerPanel</name>
    <message>
        <source>Custom</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включен</translation>
    </message>
    <message>
        <source>Pre</source>
        <comment>equalizer column of the preamplifier gain; as short as possible</comment>
        <translation>Пред.</translation>
    </message>
</context>
<context>
    <name>player::MultiScreenWindow</name>
    <message>
        <source>Multi Screen</source>
        <translation>Мультиэкран</translation>
    </message>
    <message>
        <source>No Streams Yet</source>
        <translation>Потоков пока нет</translation>
    </message>
    <message numerus="yes">
        <source>Right-click a live channel and choose Play in Multi Screen. Up to %n streams can play at once.</source>
        <translation>
            <numerusform>Щелкните канал прямого эфира правой кнопкой мыши и выберите «Воспроизвести в мультиэкране». Одновременно можно воспроизводить до %n потока.</numerusform>
            <numerusform>Щелкните канал прямого эфира правой кнопкой мыши и выберите «Воспроизвести в мультиэкране». Одновременно можно воспроизводить до %n потоков.</numerusform>
            <numerusform>Щелкните канал прямого эфира правой кнопкой мыши и выберите «Воспроизвести в мультиэкране». Одновременно можно воспроизводить до %n потоков.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>player::PipPlaceholder</name>
    <message>
        <source>Playing in picture-in-picture</source>
        <translation>Воспроизводится в режиме «картинка в картинке»</translation>
    </message>
</context>
<context>
    <name>player::PipWindow</name>
    <message>
        <source>Picture in Picture</source>
        <translation>Картинка в картинке</translation>
    </message>
</context>
<context>
    <name>player::PlaybackBadgeRow</name>
    <message>
        <source>%1%2 ms</source>
        <translation>%1%2 мс</translation>
    </message>
    <message>
        <source>%1%2 s</source>
        <translation>%1%2 с</translation>
    </message>
</context>
<context>
    <name>player::Player</name>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>Закрыть плеер</translation>
    </message>
    <message>
        <source>Episode %1</source>
        <translation>Серия %1</translation>
    </message>
    <message>
        <source>Next episode %1</source>
        <translation>Следующая серия %1</translation>
    </message>
    <message>
        <source>Next episode</source>
        <translation>Следующая серия</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Could not play stream</source>
        <translation>Не удалось воспроизвести поток</translation>
    </message>
    <message>
        <source>Stream did not start</source>
        <translation>Поток не запустился</translation>
    </message>
    <message>
        <source>Timed out waiting for the stream</source>
        <translation>Истекло время ожидания потока</translation>
    </message>
    <message>
        <source>The live source closed the connection.</source>
        <translation>Источник прямого эфира закрыл соединение.</translation>
    </message>
    <message>
        <source>Casting unavailable</source>
        <translation>Трансляция недоступна</translation>
    </message>
    <message>
        <source>Chromecast is turned off on the VLC 4.0 engine because that build is not yet stable. This is a VLC limitation, not the app. Switch to VLC 3.0 in Settings; VLC 4.0 support will return with its stable release.</source>
        <translation>Chromecast отключен в движке VLC 4.0, так как эта сборка еще нестабильна. Это ограничение VLC, а не приложения. Переключитесь на VLC 3.0 в настройках; поддержка VLC 4.0 вернется с выходом стабильной версии.</translation>
    </message>
    <message>
        <source>Chromecast is not available on the VLC 2.x engine. Switch to the VLC 3.0 engine in Settings to cast.</source>
        <translation>Chromecast недоступен в движке VLC 2.x. Чтобы использовать трансляцию, переключитесь на движок VLC 3.0 в настройках.</translation>
    </message>
    <message>
        <source>Casting is off</source>
        <translation>Трансляция отключена</translation>
    </message>
    <message>
        <source>Turn on Chromecast in Settings, then restart the app.</source>
        <translation>Включите Chromecast в настройках, затем перезапустите приложение.</translation>
    </message>
    <message>
        <source>Start playback first</source>
        <translation>Сначала начните воспроизведение</translation>
    </message>
    <message>
        <source>Casting sends what you&apos;re watching to your TV. Open a channel or video first, then cast it. Devices on your network are discovered once playback starts.</source>
        <translation>Трансляция передает то, что вы смотрите, на телевизор. Сначала откройте канал или видео, затем начните трансляцию. Устройства в вашей сети обнаруживаются после начала воспроизведения.</translation>
    </message>
    <message>
        <source>Casting to %1</source>
        <translation>Трансляция на %1</translation>
    </message>
    <message>
        <source>Casting failed</source>
        <translation>Ошибка трансляции</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the device. Back to local playback.</source>
        <translation>Не удалось связаться с устройством. Воспроизведение возвращено на это устройство.</translation>
    </message>
    <message>
        <source>The stream ended without any picture or sound. It may be damaged or in a format that cannot be played. Try again later or ask your provider.</source>
        <translation>Поток закончился без изображения и звука. Возможно, он повреждён или в формате, который нельзя воспроизвести. Повторите попытку позже или обратитесь к провайдеру.</translation>
    </message>
    <message>
        <source>Stream stopped early</source>
        <translation>Поток остановился раньше времени</translation>
    </message>
    <message>
        <source>The stream stopped at %1 of %2, before its end. The connection may have dropped or the file may be incomplete. Try again to continue watching.</source>
        <translation>Поток остановился на %1 из %2, не дойдя до конца. Возможно, соединение прервалось или файл неполный. Повторите попытку, чтобы продолжить просмотр.</translation>
    </message>
    <message>
        <source>The stream stopped before it reached %1 of %2. The connection may have dropped or the file may be incomplete. Try again to continue watching.</source>
        <translation>Поток остановился, не дойдя до %1 из %2. Возможно, соединение прервалось или файл неполный. Повторите попытку, чтобы продолжить просмотр.</translation>
    </message>
    <message>
        <source>Can&apos;t continue where you left off</source>
        <translation>Не удаётся продолжить с места остановки</translation>
    </message>
    <message>
        <source>This stream cannot jump to %1, so it plays from the start. Your place is kept.</source>
        <translation>Этот поток не может перейти к %1, поэтому воспроизводится с начала. Ваше место сохранено.</translation>
    </message>
</context>
<context>
    <name>player::PlayerActionMenu</name>
    <message>
        <source>Normal</source>
        <translation>Обычная</translation>
    </message>
    <message>
        <source>0 ms</source>
        <translation>0 мс</translation>
    </message>
    <message>
        <source>%1%2 ms</source>
        <translation>%1%2 мс</translation>
    </message>
    <message>
        <source>0 s</source>
        <translation>0 с</translation>
    </message>
    <message>
        <source>%1%2 s</source>
        <translation>%1%2 с</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Скорость воспроизведения</translation>
    </message>
    <message>
        <source>Track delay</source>
        <translation>Задержка дорожки</translation>
    </message>
    <message>
        <source>Video settings</source>
        <translation>Настройки видео</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Субтитры</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>player::PlayerControlBar</name>
    <message>
        <source>Restart stream</source>
        <translation>Перезапустить поток</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Воспроизведение / пауза</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>Звуковые дорожки</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Нет звуковых дорожек</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Субтитры</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Нет субтитров</translation>
    </message>
    <message>
        <source>Exit picture in picture</source>
        <translation>Выйти из режима «картинка в картинке»</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation>Картинка в картинке</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Предыдущий</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следующий</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Выключить / включить звук</translation>
    </message>
    <message>
        <source>Cast to device</source>
        <translation>Трансляция на устройство</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Скорость воспроизведения</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Сведения о потоке</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Серии</translation>
    </message>
    <message>
        <source>Channel list</source>
        <translation>Список каналов</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Полноэкранный режим</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>В прямой эфир</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
</context>
<context>
    <name>player::PlayerEndedOverlay</name>
    <message>
        <source>Finished</source>
        <translation>Просмотр завершен</translation>
    </message>
    <message>
        <source>Would you like to watch it again?</source>
        <translation>Хотите посмотреть еще раз?</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Смотреть снова</translation>
    </message>
</context>
<context>
    <name>player::PlayerTrackOverlay</name>
    <message>
        <source>Tracks</source>
        <translation>Дорожки</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Нет звуковых дорожек</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Нет субтитров</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Субтитры</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Дорожка %1</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
</context>
<context>
    <name>player::ResumeOverlay</name>
    <message>
        <source>Continue watching?</source>
        <translation>Продолжить просмотр?</translation>
    </message>
    <message>
        <source>Continue · %1</source>
        <translation>Продолжить · %1</translation>
    </message>
    <message>
        <source>You left off at %1.</source>
        <translation>Вы остановились на %1.</translation>
    </message>
</context>
<context>
    <name>player::SeekSkipButton</name>
    <message>
        <source>%1s</source>
        <translation>%1 с</translation>
    </message>
</context>
<context>
    <name>player::SleepTimer</name>
    <message>
        <source>%1m</source>
        <comment>minutes, abbreviated</comment>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <comment>hours and minutes, abbreviated</comment>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message>
        <source>%1h</source>
        <comment>hours, abbreviated</comment>
        <translation>%1 ч</translation>
    </message>
</context>
<context>
    <name>player::StreamInfoOverlay</name>
    <message>
        <source>%1 corr · %2 disc</source>
        <translation>%1 повр. · %2 разр.</translation>
    </message>
    <message>
        <source>v %1 / a %2</source>
        <translation>в %1 / а %2</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Прямой эфир</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Фильм</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Сериал</translation>
    </message>
    <message>
        <source>Timeshift</source>
        <translation>Таймшифт</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Открытие</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>Буферизация</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Моно</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Стерео</translation>
    </message>
    <message>
        <source>%1 ch</source>
        <translation>%1 кан.</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Сведения о потоке</translation>
    </message>
    <message>
        <source>SOURCE URL</source>
        <translation>URL ИСТОЧНИКА</translation>
    </message>
    <message>
        <source>Stream type</source>
        <translation>Тип потока</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Соотношение сторон</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Частота кадров</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Видеокодек</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Аудиокодек</translation>
    </message>
    <message>
        <source>Channels</source>
        <comment>audio channels of the stream</comment>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Частота дискретизации</translation>
    </message>
    <message>
        <source>Input bitrate</source>
        <translation>Входной битрейт</translation>
    </message>
    <message>
        <source>Demux bitrate</source>
        <translation>Битрейт демультиплексора</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>Буфер</translation>
    </message>
    <message>
        <source>Dropped frames</source>
        <translation>Пропущенные кадры</translation>
    </message>
    <message>
        <source>Displayed frames</source>
        <translation>Показанные кадры</translation>
    </message>
    <message>
        <source>Lost audio buffers</source>
        <translation>Потерянные аудиобуферы</translation>
    </message>
    <message>
        <source>Stream health</source>
        <translation>Состояние потока</translation>
    </message>
    <message>
        <source>Decoded</source>
        <translation>Декодировано</translation>
    </message>
    <message>
        <source>Data read</source>
        <translation>Прочитано данных</translation>
    </message>
</context>
<context>
    <name>player::VideoSettingsOverlay</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Восстановить по умолчанию</translation>
    </message>
    <message>
        <source>Save to playlist</source>
        <translation>Сохранить для плейлиста</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Пропорции</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Устранение чересстрочности</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Эквалайзер</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контрастность</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Гамма</translation>
    </message>
</context>
<context>
    <name>player::VlcController</name>
    <message>
        <source>Could not load libvlc from %1</source>
        <translation>Не удалось загрузить libvlc из %1</translation>
    </message>
    <message>
        <source>libvlc_new returned null</source>
        <translation>libvlc_new вернул null</translation>
    </message>
    <message>
        <source>libvlc_media_player_new returned null</source>
        <translation>libvlc_media_player_new вернул null</translation>
    </message>
    <message>
        <source>VLC playback error</source>
        <translation>Ошибка воспроизведения VLC</translation>
    </message>
</context>
<context>
    <name>playlist</name>
    <message>
        <source>Not a valid M3U playlist (no #EXTM3U or entries)</source>
        <translation>Это не плейлист M3U (нет ни #EXTM3U, ни записей)</translation>
    </message>
    <message>
        <source>Cannot open file: %1</source>
        <translation>Не удается открыть файл: %1</translation>
    </message>
</context>
<context>
    <name>storage</name>
    <message>
        <source>Uncategorized</source>
        <translation>Без категории</translation>
    </message>
</context>
<context>
    <name>storage::SyncWorker</name>
    <message>
        <source>Clearing old cache</source>
        <translation>Очистка старого кэша</translation>
    </message>
    <message>
        <source>Saving categories</source>
        <translation>Сохранение категорий</translation>
    </message>
    <message>
        <source>Saving channels</source>
        <translation>Сохранение каналов</translation>
    </message>
</context>
<context>
    <name>theme::scheme</name>
    <message>
        <source>Coral</source>
        <translation>Коралловый</translation>
    </message>
    <message>
        <source>Saffron</source>
        <translation>Шафрановый</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Фиолетовый</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Индиго</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Багровый</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Розовый</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Ярко-розовый</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Фуксия</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Сине-зелёный</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Бирюзовый</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Небесный</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Лаймовый</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Янтарный</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>Грифельный</translation>
    </message>
</context>
<context>
    <name>xui::AccountView</name>
    <message>
        <source>General info</source>
        <translation>Общие сведения</translation>
    </message>
    <message>
        <source>EPG settings</source>
        <translation>Настройки EPG</translation>
    </message>
    <message>
        <source>Playlist settings</source>
        <translation>Настройки плейлиста</translation>
    </message>
    <message>
        <source>Player settings</source>
        <translation>Настройки плеера</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Подключения</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Категории</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Подождите...</translation>
    </message>
</context>
<context>
    <name>xui::AppChromeBar</name>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Your playlist is updating</source>
        <translation>Ваш плейлист обновляется</translation>
    </message>
</context>
<context>
    <name>xui::CategoryBrowserView</name>
    <message>
        <source>Live</source>
        <translation>Прямой эфир</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Фильмы</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Сериалы</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Аккаунт</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Search in category</source>
        <translation>Поиск в категории</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Все каналы</translation>
    </message>
    <message>
        <source>All Movies</source>
        <translation>Все фильмы</translation>
    </message>
    <message>
        <source>All Series</source>
        <translation>Все сериалы</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Неверный пароль</translation>
    </message>
    <message>
        <source>Lock category</source>
        <translation>Заблокировать категорию</translation>
    </message>
    <message>
        <source>Unlock category</source>
        <translation>Разблокировать категорию</translation>
    </message>
    <message>
        <source>Hide category</source>
        <translation>Скрыть категорию</translation>
    </message>
    <message>
        <source>Parental password required</source>
        <translation>Требуется родительский пароль</translation>
    </message>
    <message>
        <source>Set a parental password in Settings, under Parental control, before locking categories.</source>
        <translation>Прежде чем блокировать категории, задайте родительский пароль в настройках, в разделе «Родительский контроль».</translation>
    </message>
    <message numerus="yes">
        <source>Search in %Ln categories</source>
        <translation>
            <numerusform>Поиск в %Ln категории</numerusform>
            <numerusform>Поиск в %Ln категориях</numerusform>
            <numerusform>Поиск в %Ln категориях</numerusform>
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
        <translation>Тон (градусы)</translation>
    </message>
    <message>
        <source>S</source>
        <comment>saturation</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>Saturation (%)</source>
        <translation>Насыщенность (%)</translation>
    </message>
    <message>
        <source>B</source>
        <comment>brightness</comment>
        <translation>B</translation>
    </message>
    <message>
        <source>Brightness (%)</source>
        <translation>Яркость (%)</translation>
    </message>
    <message>
        <source>R</source>
        <comment>red</comment>
        <translation>R</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>G</source>
        <comment>green</comment>
        <translation>G</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зеленый</translation>
    </message>
    <message>
        <source>B</source>
        <comment>blue</comment>
        <translation>B</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
</context>
<context>
    <name>xui::ColorPickerField</name>
    <message>
        <source>Pick a color</source>
        <translation>Выберите цвет</translation>
    </message>
</context>
<context>
    <name>xui::ConnectionsPanel</name>
    <message>
        <source>from playlist URL (HTTPS)</source>
        <translation>из URL плейлиста (HTTPS)</translation>
    </message>
    <message>
        <source>from playlist URL</source>
        <translation>из URL плейлиста</translation>
    </message>
    <message>
        <source>from server</source>
        <translation>с сервера</translation>
    </message>
    <message>
        <source>from server (HTTPS)</source>
        <translation>с сервера (HTTPS)</translation>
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
        <translation>Совместимость</translation>
    </message>
    <message>
        <source>Playlist API</source>
        <translation>API плейлиста</translation>
    </message>
    <message>
        <source>Sent when this app contacts your provider, including the playlist download and API calls.</source>
        <translation>Отправляется, когда приложение обращается к провайдеру, включая загрузку плейлиста и вызовы API.</translation>
    </message>
    <message>
        <source>HTTP User-Agent header sent when downloading the playlist and making API calls (live URLs, auth, catalog). Some providers block unknown agents; leave empty to use the app default.</source>
        <translation>Заголовок HTTP User-Agent, отправляемый при загрузке плейлиста и вызовах API (URL прямого эфира, аутентификация, каталог). Некоторые провайдеры блокируют неизвестные агенты; оставьте поле пустым, чтобы использовать значение приложения по умолчанию.</translation>
    </message>
    <message>
        <source>Give up on a playlist or API request if no data arrives in time.</source>
        <translation>Прекращать запрос плейлиста или API, если данные не поступают вовремя.</translation>
    </message>
    <message>
        <source>How long to wait for the first byte from a playlist or API request before treating it as failed. Increase on slow networks; zero uses the built-in default.</source>
        <translation>Сколько ждать первого байта от запроса плейлиста или API, прежде чем считать его неудачным. Увеличьте значение в медленных сетях; ноль означает встроенное значение по умолчанию.</translation>
    </message>
    <message>
        <source>EPG</source>
        <translation>EPG</translation>
    </message>
    <message>
        <source>Sent when downloading the program guide for this playlist.</source>
        <translation>Отправляется при загрузке телепрограммы для этого плейлиста.</translation>
    </message>
    <message>
        <source>User-Agent for program guide downloads. Only some external XMLTV hosts check this header.</source>
        <translation>User-Agent для загрузки телепрограммы. Этот заголовок проверяют лишь некоторые внешние XMLTV-серверы.</translation>
    </message>
    <message>
        <source>Give up on a guide download if it stalls without data.</source>
        <translation>Прекращать загрузку телепрограммы, если она зависает без данных.</translation>
    </message>
    <message>
        <source>Same limit for guide downloads, which can be large and slow on busy providers.</source>
        <translation>То же ограничение для загрузки телепрограммы, которая может быть большой и медленной у загруженных провайдеров.</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Sent when fetching channel logos and poster artwork.</source>
        <translation>Отправляется при загрузке логотипов каналов и постеров.</translation>
    </message>
    <message>
        <source>User-Agent for poster and channel logo requests. Useful when a CDN rejects the default agent.</source>
        <translation>User-Agent для запросов постеров и логотипов каналов. Полезно, если CDN отклоняет агент по умолчанию.</translation>
    </message>
    <message>
        <source>Give up on an artwork download if it stalls without data.</source>
        <translation>Прекращать загрузку изображения, если она зависает без данных.</translation>
    </message>
    <message>
        <source>Same limit for artwork downloads. Lower values fail faster on dead image links.</source>
        <translation>То же ограничение для загрузки изображений. Меньшие значения быстрее завершаются ошибкой на нерабочих ссылках на изображения.</translation>
    </message>
    <message>
        <source>Endpoint the player connects to when streaming. The host you entered and the one the API reports can differ, in which case both are valid choices.</source>
        <translation>Адрес, к которому подключается плеер при воспроизведении потоков. Введенный вами сервер и сервер, сообщаемый API, могут различаться; в этом случае подходят оба варианта.</translation>
    </message>
    <message>
        <source>MPEG-TS and HLS use the standard /live/ path with the matching extension. Compatibility drops /live/ and the extension, useful when an ISP blocks the /live/ route.</source>
        <translation>MPEG-TS и HLS используют стандартный путь /live/ с соответствующим расширением. Режим совместимости убирает /live/ и расширение; это полезно, если интернет-провайдер блокирует путь /live/.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Восстановить по умолчанию</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Сбросить эти поля к значениям по умолчанию; затем нажмите «Сохранить», чтобы применить</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Есть несохраненные изменения · нажмите «Сохранить», чтобы применить</translation>
    </message>
    <message>
        <source>Default · %1 s</source>
        <translation>По умолчанию · %1 с</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Live streaming</source>
        <translation>Прямой эфир</translation>
    </message>
    <message>
        <source>User agents</source>
        <translation>User-Agent</translation>
    </message>
    <message>
        <source>Connection timeouts</source>
        <translation>Тайм-ауты подключения</translation>
    </message>
    <message>
        <source>Stream host</source>
        <translation>Сервер потоков</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Показать сведения</translation>
    </message>
    <message>
        <source>Some providers expose a different host for streams than the API server you logged into. Pick the endpoint that actually plays for you. Changing host only affects live streams, not catalog sync.</source>
        <translation>Некоторые провайдеры используют для потоков другой сервер, чем сервер API, к которому вы подключились. Выберите адрес, с которого воспроизведение у вас действительно работает. Смена сервера влияет только на потоки прямого эфира, но не на синхронизацию каталога.</translation>
    </message>
    <message>
        <source>Stream format</source>
        <translation>Формат потока</translation>
    </message>
    <message>
        <source>Leave empty to use the default.</source>
        <translation>Оставьте поле пустым, чтобы использовать значение по умолчанию.</translation>
    </message>
    <message>
        <source>(no endpoint available)</source>
        <translation>(нет доступных адресов)</translation>
    </message>
    <message>
        <source>Could not save: the settings file cannot be written.</source>
        <translation>Не удалось сохранить: файл настроек недоступен для записи.</translation>
    </message>
</context>
<context>
    <name>xui::CustomizePanel</name>
    <message>
        <source>Search result limit</source>
        <translation>Ограничение результатов поиска</translation>
    </message>
    <message>
        <source>How many matches each category shows for a search.</source>
        <translation>Сколько совпадений показывается в каждой категории при поиске.</translation>
    </message>
    <message>
        <source>Caps how many results appear per category (Live, Movies, Series) when you search. Higher values or Unlimited can slow searches on very large playlists. Takes effect on your next search.</source>
        <translation>Ограничивает число результатов в каждой категории (прямой эфир, фильмы, сериалы) при поиске. Большие значения или вариант «Без ограничений» могут замедлить поиск в очень больших плейлистах. Вступает в силу при следующем поиске.</translation>
    </message>
    <message>
        <source>Confirm before closing the player</source>
        <translation>Подтверждать закрытие плеера</translation>
    </message>
    <message>
        <source>Ask before stopping a stream you are watching.</source>
        <translation>Спрашивать перед остановкой просматриваемого потока.</translation>
    </message>
    <message>
        <source>When on, closing a movie or series while it is playing asks for confirmation first. Turn it off to close right away.</source>
        <translation>Если включено, при закрытии воспроизводимого фильма или сериала сначала запрашивается подтверждение. Выключите, чтобы закрывать сразу.</translation>
    </message>
    <message>
        <source>Auto play next episode</source>
        <translation>Автовоспроизведение следующей серии</translation>
    </message>
    <message>
        <source>Jump to the next episode automatically as the current one ends.</source>
        <translation>Автоматически переходить к следующей серии по окончании текущей.</translation>
    </message>
    <message>
        <source>When on, the next episode starts on its own shortly before the current one finishes. Applies to series, not movies or live.</source>
        <translation>Если включено, следующая серия запускается сама незадолго до окончания текущей. Применяется к сериалам, но не к фильмам или прямому эфиру.</translation>
    </message>
    <message>
        <source>Switch before the end</source>
        <translation>Переключение заранее</translation>
    </message>
    <message>
        <source>How many seconds before the end the next episode takes over.</source>
        <translation>За сколько секунд до конца включается следующая серия.</translation>
    </message>
    <message>
        <source>The next episode takes over this many seconds before the current one ends, so there is no gap between them.</source>
        <translation>Следующая серия включается за указанное число секунд до окончания текущей, чтобы между ними не было паузы.</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Показать сведения</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Восстановить по умолчанию</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Сбросить эти поля к значениям по умолчанию; затем нажмите «Сохранить», чтобы применить</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Есть несохраненные изменения · нажмите «Сохранить», чтобы применить</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Dialogs</source>
        <translation>Диалоги</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Без ограничений</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 с</translation>
    </message>
    <message numerus="yes">
        <source>%n results</source>
        <translation>
            <numerusform>%n результат</numerusform>
            <numerusform>%n результата</numerusform>
            <numerusform>%n результатов</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not save: the settings file cannot be written.</source>
        <translation>Не удалось сохранить: файл настроек недоступен для записи.</translation>
    </message>
</context>
<context>
    <name>xui::DetailMovieInfoPanel</name>
    <message>
        <source>Cast: %1</source>
        <translation>В ролях: %1</translation>
    </message>
    <message>
        <source>Director: %1</source>
        <translation>Режиссер: %1</translation>
    </message>
</context>
<context>
    <name>xui::DetailPage</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>Закрыть плеер</translation>
    </message>
    <message>
        <source>This will stop the stream you&apos;re watching. Are you sure?</source>
        <translation>Поток, который вы смотрите, будет остановлен. Продолжить?</translation>
    </message>
    <message>
        <source>Keep watching</source>
        <translation>Продолжить просмотр</translation>
    </message>
    <message>
        <source>Sleep timer · stops in %1</source>
        <translation>Таймер сна · остановка через %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Таймер сна</translation>
    </message>
    <message>
        <source>Could not build a URL for &quot;%1&quot;.</source>
        <translation>Не удалось сформировать URL для «%1».</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Getting information</source>
        <translation>Получение сведений</translation>
    </message>
    <message>
        <source>Watch Trailer</source>
        <translation>Смотреть трейлер</translation>
    </message>
    <message>
        <source>Clear watch history</source>
        <translation>Очистить историю просмотра</translation>
    </message>
    <message>
        <source>Scene preview</source>
        <translation>Предпросмотр сцен</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Сведения о потоке</translation>
    </message>
    <message>
        <source>Movie details cannot be loaded right now.</source>
        <translation>Сведения о фильме сейчас не удается загрузить.</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>Нет подключения.</translation>
    </message>
    <message>
        <source>Series details cannot be loaded right now.</source>
        <translation>Сведения о сериале сейчас не удается загрузить.</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot; from your favorites.</source>
        <translation>Не удалось удалить «%1» из избранного.</translation>
    </message>
    <message>
        <source>Could not add &quot;%1&quot; to your favorites.</source>
        <translation>Не удалось добавить «%1» в избранное.</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Просмотрено</translation>
    </message>
    <message>
        <source>Forget your resume positions for every episode of &quot;%1&quot;? This cannot be undone.</source>
        <translation>Забыть позиции продолжения просмотра для всех серий «%1»? Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Forget your resume position for &quot;%1&quot;? This cannot be undone.</source>
        <translation>Забыть позицию продолжения просмотра для «%1»? Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Watch history cleared.</source>
        <translation>История просмотра очищена.</translation>
    </message>
    <message>
        <source>Playback stopped</source>
        <translation>Воспроизведение остановлено</translation>
    </message>
    <message>
        <source>Your stream was stopped by the sleep timer.</source>
        <translation>Поток остановлен таймером сна.</translation>
    </message>
</context>
<context>
    <name>xui::DetailSeriesInfoPanel</name>
    <message>
        <source>%1 min/ep</source>
        <translation>%1 мин/серия</translation>
    </message>
    <message>
        <source>Cast: %1</source>
        <translation>В ролях: %1</translation>
    </message>
    <message>
        <source>Director: %1</source>
        <translation>Режиссер: %1</translation>
    </message>
</context>
<context>
    <name>xui::DetailSeriesPanel</name>
    <message>
        <source>Episode · %1</source>
        <translation>Серий · %1</translation>
    </message>
</context>
<context>
    <name>xui::DialogHeader</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>xui::EpgGuideDrawer</name>
    <message>
        <source>This channel has no EPG identifier, so no programme data is available.</source>
        <translation>У этого канала нет идентификатора EPG, поэтому данные телепрограммы недоступны.</translation>
    </message>
    <message>
        <source>Programme guide isn&apos;t available yet. Try again in a moment.</source>
        <translation>Телепрограмма пока недоступна. Повторите попытку через несколько секунд.</translation>
    </message>
    <message>
        <source>No programmes for this day.</source>
        <translation>На этот день передач нет.</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Завтра</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Вчера</translation>
    </message>
    <message>
        <source>ddd, MMM d</source>
        <translation>ddd, d MMM</translation>
    </message>
    <message>
        <source>PROGRAM GUIDE</source>
        <translation>ТЕЛЕПРОГРАММА</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>xui::EpgNowNextStrip</name>
    <message>
        <source>Next</source>
        <comment>the programme that follows the one on air, not a button to go on</comment>
        <translation>Далее</translation>
    </message>
</context>
<context>
    <name>xui::EpgSettingsPanel</name>
    <message>
        <source>Manual refresh</source>
        <translation>Обновление вручную</translation>
    </message>
    <message>
        <source>Force re-download now.</source>
        <translation>Принудительно загрузить заново сейчас.</translation>
    </message>
    <message>
        <source>Force the player to re-download the program guide for this playlist, even if the cache hasn&apos;t expired yet.</source>
        <translation>Принудительно загрузить заново телепрограмму для этого плейлиста, даже если срок действия кэша еще не истек.</translation>
    </message>
    <message>
        <source>Enable EPG fetching</source>
        <translation>Загружать EPG</translation>
    </message>
    <message>
        <source>Download program guide data for this playlist.</source>
        <translation>Загружать данные телепрограммы для этого плейлиста.</translation>
    </message>
    <message>
        <source>Master switch for this playlist. When off the app stops downloading new program guide data but keeps anything already cached.</source>
        <translation>Главный переключатель для этого плейлиста. Если он выключен, приложение перестает загружать новые данные телепрограммы, но сохраняет уже кэшированные.</translation>
    </message>
    <message>
        <source>EPG source</source>
        <translation>Источник EPG</translation>
    </message>
    <message>
        <source>Where this playlist&apos;s program guide comes from.</source>
        <translation>Откуда берется телепрограмма этого плейлиста.</translation>
    </message>
    <message>
        <source>Provider EPG uses the guide served by your provider. XMLTV URL downloads guide data from a separate file you specify. Changing the source discards stale cache on the next refresh.</source>
        <translation>«EPG провайдера» использует телепрограмму, предоставляемую провайдером. «URL XMLTV» загружает данные телепрограммы из указанного вами отдельного файла. При смене источника устаревший кэш удаляется при следующем обновлении.</translation>
    </message>
    <message>
        <source>Used when source is XMLTV URL.</source>
        <translation>Используется, если источник — URL XMLTV.</translation>
    </message>
    <message>
        <source>Refresh interval</source>
        <translation>Интервал обновления</translation>
    </message>
    <message>
        <source>How often this device redownloads the guide.</source>
        <translation>Как часто это устройство загружает телепрограмму заново.</translation>
    </message>
    <message>
        <source>Minimum wait before this device automatically re-downloads the program guide in the background. Manual refresh can always fetch sooner.</source>
        <translation>Минимальный интервал, после которого это устройство автоматически загружает телепрограмму заново в фоновом режиме. Обновление вручную всегда может получить данные раньше.</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Сдвиг времени</translation>
    </message>
    <message>
        <source>Offset every programme time by this many hours.</source>
        <translation>Сдвинуть время всех передач на указанное число часов.</translation>
    </message>
    <message>
        <source>Shifts every programme start and end time by the chosen offset. Use when guide times are consistently early or late compared to what actually airs.</source>
        <translation>Сдвигает время начала и окончания всех передач на выбранную величину. Используйте, если время в телепрограмме постоянно опережает реальный эфир или отстает от него.</translation>
    </message>
    <message>
        <source>Show now-playing on channel cards</source>
        <translation>Показывать текущую передачу на карточках каналов</translation>
    </message>
    <message>
        <source>Current programme under each title.</source>
        <translation>Текущая передача под каждым названием.</translation>
    </message>
    <message>
        <source>Display the current programme name and a thin progress bar under each live channel&apos;s title.</source>
        <translation>Показывать название текущей передачи и тонкую полосу прогресса под названием каждого канала прямого эфира.</translation>
    </message>
    <message>
        <source>EPG time display</source>
        <translation>Время в EPG</translation>
    </message>
    <message>
        <source>Timezone for programme times.</source>
        <translation>Часовой пояс для времени передач.</translation>
    </message>
    <message>
        <source>Auto follows your system&apos;s timezone. Override only if the provider publishes times in a fixed timezone that differs from yours.</source>
        <translation>«Авто» следует часовому поясу системы. Меняйте, только если провайдер публикует время в фиксированном часовом поясе, отличном от вашего.</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Показать сведения</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>Program guide</source>
        <translation>Телепрограмма</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Last update</source>
        <translation>Последнее обновление</translation>
    </message>
    <message>
        <source>Next update</source>
        <translation>Следующее обновление</translation>
    </message>
    <message>
        <source>Cached</source>
        <translation>В кэше</translation>
    </message>
    <message>
        <source>Provider EPG</source>
        <translation>EPG провайдера</translation>
    </message>
    <message>
        <source>XMLTV URL</source>
        <translation>URL XMLTV</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Восстановить по умолчанию</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Сбросить эти поля к значениям по умолчанию; затем нажмите «Сохранить», чтобы применить</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Есть несохраненные изменения · нажмите «Сохранить», чтобы применить</translation>
    </message>
    <message>
        <source>Custom XMLTV URL</source>
        <translation>Свой URL XMLTV</translation>
    </message>
    <message>
        <source>Provider EPG URL</source>
        <translation>URL EPG провайдера</translation>
    </message>
    <message>
        <source>https://guide.example.com/epg.xml</source>
        <translation>https://guide.example.com/epg.xml</translation>
    </message>
    <message>
        <source>Supported formats: .xml, .xml.gz, .gz</source>
        <translation>Поддерживаемые форматы: .xml, .xml.gz, .gz</translation>
    </message>
    <message>
        <source>Read-only, provided by your provider.</source>
        <translation>Только для чтения, предоставляется провайдером.</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>Downloading…  ·  %1 MB</source>
        <translation>Загрузка…  ·  %1 MB</translation>
    </message>
    <message>
        <source>Downloading… %1%  ·  %2 / %3 MB</source>
        <translation>Загрузка… %1%  ·  %2 / %3 MB</translation>
    </message>
    <message>
        <source>Saving programmes…</source>
        <translation>Сохранение передач…</translation>
    </message>
    <message>
        <source>Writing… %1%  ·  %2 / %3 programmes</source>
        <translation>Запись… %1%  ·  %2 / %3 передач</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Обновить сейчас</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>Cache sync disabled</source>
        <translation>Синхронизация кэша отключена</translation>
    </message>
    <message>
        <source>Waiting for an EPG source</source>
        <translation>Ожидание источника EPG</translation>
    </message>
    <message>
        <source>Writing to local cache…</source>
        <translation>Запись в локальный кэш…</translation>
    </message>
    <message>
        <source>Last sync failed · retrying in %1s</source>
        <translation>Последняя синхронизация не удалась · повтор через %1 с</translation>
    </message>
    <message>
        <source>Downloading guide data…</source>
        <translation>Загрузка данных телепрограммы…</translation>
    </message>
    <message>
        <source>Cache up to date</source>
        <translation>Кэш актуален</translation>
    </message>
    <message>
        <source>Updating now…</source>
        <translation>Обновление…</translation>
    </message>
    <message>
        <source>Not downloaded yet</source>
        <translation>Еще не загружено</translation>
    </message>
    <message>
        <source>Device clock: %1  (%2)</source>
        <translation>Часы устройства: %1  (%2)</translation>
    </message>
    <message>
        <source>%1 ch  /  %2 pg</source>
        <comment>counts of the stored guide: channels and programmes; spell out or shorten so the two cannot be confused</comment>
        <translation>%1 каналов  /  %2 передач</translation>
    </message>
    <message>
        <source>Due now · %1</source>
        <comment>the next guide update is overdue; %1 is when it was due</comment>
        <translation>Просрочено · %1</translation>
    </message>
    <message>
        <source>Could not save: the settings file cannot be written.</source>
        <translation>Не удалось сохранить: файл настроек недоступен для записи.</translation>
    </message>
    <message>
        <source>Last sync failed · next try %1</source>
        <translation>Последняя синхронизация не удалась · следующая попытка %1</translation>
    </message>
</context>
<context>
    <name>xui::FavoriteButton</name>
    <message>
        <source>Saved</source>
        <translation>В избранном</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>В избранное</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Удалить из избранного</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Добавить в избранное</translation>
    </message>
</context>
<context>
    <name>xui::FavoritesView</name>
    <message>
        <source>No favorites yet</source>
        <translation>В избранном пока ничего нет</translation>
    </message>
    <message>
        <source>Tap the heart on a channel, movie, or series to save it here.</source>
        <translation>Нажмите на сердечко у канала, фильма или сериала, чтобы сохранить его здесь.</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot; from your favorites.</source>
        <translation>Не удалось удалить «%1» из избранного.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>1 favorite could not be removed.</source>
        <translation>Не удалось удалить 1 элемент из избранного.</translation>
    </message>
    <message numerus="yes">
        <source>%n favorites could not be removed.</source>
        <translation>
            <numerusform>Не удалось удалить %n элемент из избранного.</numerusform>
            <numerusform>Не удалось удалить %n элемента из избранного.</numerusform>
            <numerusform>Не удалось удалить %n элементов из избранного.</numerusform>
        </translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>ПРЯМОЙ ЭФИР</translation>
    </message>
    <message>
        <source>CHANNELS</source>
        <translation>КАНАЛЫ</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>ФИЛЬМЫ</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>СЕРИАЛЫ</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Очистить все</translation>
    </message>
    <message>
        <source>Clear live channels?</source>
        <translation>Очистить избранные каналы прямого эфира?</translation>
    </message>
    <message>
        <source>Clear channels?</source>
        <translation>Очистить избранные каналы?</translation>
    </message>
    <message>
        <source>Clear movies?</source>
        <translation>Очистить избранные фильмы?</translation>
    </message>
    <message>
        <source>Clear series?</source>
        <translation>Очистить избранные сериалы?</translation>
    </message>
    <message>
        <source>This will remove all your saved live channel favorites. This cannot be undone.</source>
        <translation>Все каналы прямого эфира будут удалены из избранного. Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>This will remove all your saved channel favorites. This cannot be undone.</source>
        <translation>Все каналы будут удалены из избранного. Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>This will remove all your saved movie favorites. This cannot be undone.</source>
        <translation>Все фильмы будут удалены из избранного. Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>This will remove all your saved series favorites. This cannot be undone.</source>
        <translation>Все сериалы будут удалены из избранного. Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>1 favorite</source>
        <translation>В избранном: 1</translation>
    </message>
    <message numerus="yes">
        <source>%n favorites</source>
        <translation>
            <numerusform>В избранном: %n</numerusform>
            <numerusform>В избранном: %n</numerusform>
            <numerusform>В избранном: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::GeneralInfoPanel</name>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Subscription expires</source>
        <translation>Подписка истекает</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создан</translation>
    </message>
    <message>
        <source>Trial account</source>
        <translation>Пробный аккаунт</translation>
    </message>
    <message>
        <source>Max connections</source>
        <translation>Макс. подключений</translation>
    </message>
    <message>
        <source>Allowed formats</source>
        <translation>Разрешенные форматы</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Хост</translation>
    </message>
    <message>
        <source>Port (HTTP)</source>
        <translation>Порт (HTTP)</translation>
    </message>
    <message>
        <source>Port (HTTPS)</source>
        <translation>Порт (HTTPS)</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Часовой пояс</translation>
    </message>
    <message>
        <source>Server time</source>
        <translation>Время сервера</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Аккаунт</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Provider message</source>
        <translation>Сообщение провайдера</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Скрыть пароль</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Показать пароль</translation>
    </message>
    <message>
        <source>M3U playlist</source>
        <translation>M3U-плейлист</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>xui::GridPane</name>
    <message>
        <source>A-Z</source>
        <translation>А–Я</translation>
    </message>
    <message>
        <source>Z-A</source>
        <translation>Я–А</translation>
    </message>
    <message>
        <source>Rating: high</source>
        <translation>Рейтинг: по убыванию</translation>
    </message>
    <message>
        <source>Rating: low</source>
        <translation>Рейтинг: по возрастанию</translation>
    </message>
    <message>
        <source>Recently added</source>
        <translation>Недавно добавленные</translation>
    </message>
    <message>
        <source>Oldest added</source>
        <translation>Давно добавленные</translation>
    </message>
    <message>
        <source>No movies</source>
        <translation>Нет фильмов</translation>
    </message>
    <message>
        <source>No series</source>
        <translation>Нет сериалов</translation>
    </message>
    <message>
        <source>This playlist has no movies.</source>
        <translation>В этом плейлисте нет фильмов.</translation>
    </message>
    <message>
        <source>This playlist has no series.</source>
        <translation>В этом плейлисте нет сериалов.</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Фильмы</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Сериалы</translation>
    </message>
    <message numerus="yes">
        <source>Search in %n movies</source>
        <translation>
            <numerusform>Поиск среди %n фильма</numerusform>
            <numerusform>Поиск среди %n фильмов</numerusform>
            <numerusform>Поиск среди %n фильмов</numerusform>
        </translation>
    </message>
    <message>
        <source>Search in movies</source>
        <translation>Поиск по фильмам</translation>
    </message>
    <message numerus="yes">
        <source>Search in %n series</source>
        <translation>
            <numerusform>Поиск среди %n сериала</numerusform>
            <numerusform>Поиск среди %n сериалов</numerusform>
            <numerusform>Поиск среди %n сериалов</numerusform>
        </translation>
    </message>
    <message>
        <source>Search in series</source>
        <translation>Поиск по сериалам</translation>
    </message>
</context>
<context>
    <name>xui::HCarousel</name>
    <message>
        <source>Scroll left</source>
        <translation>Прокрутить влево</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Прокрутить вправо</translation>
    </message>
</context>
<context>
    <name>xui::HiddenCategoriesPanel</name>
    <message>
        <source>%1/%2 categories</source>
        <translation>Категории: %1/%2</translation>
    </message>
    <message>
        <source>No categories</source>
        <translation>Нет категорий</translation>
    </message>
    <message>
        <source>This playlist has no Live, Movies, or Series categories to manage yet.</source>
        <translation>В этом плейлисте пока нет категорий прямого эфира, фильмов или сериалов для настройки.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>ПРЯМОЙ ЭФИР</translation>
    </message>
    <message>
        <source>CATEGORIES</source>
        <translation>КАТЕГОРИИ</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>ФИЛЬМЫ</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>СЕРИАЛЫ</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Показать все</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Скрыть все</translation>
    </message>
</context>
<context>
    <name>xui::KeyValueEditor</name>
    <message>
        <source>Add parameter</source>
        <translation>Добавить параметр</translation>
    </message>
    <message>
        <source>key</source>
        <translation>ключ</translation>
    </message>
    <message>
        <source>value</source>
        <translation>значение</translation>
    </message>
    <message>
        <source>Remove parameter</source>
        <translation>Удалить параметр</translation>
    </message>
</context>
<context>
    <name>xui::LegacyImportDialog</name>
    <message>
        <source>Import from Korvix</source>
        <translation>Импорт из Korvix</translation>
    </message>
    <message>
        <source>We found these accounts from your previous app. Choose which ones to add to your library.</source>
        <translation>Мы нашли эти аккаунты из вашего предыдущего приложения. Выберите, какие из них добавить в вашу библиотеку.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импортировать</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Добавление...</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Добавлено</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>xui::LiveChannelDelegate</name>
    <message>
        <source>Direct source (external link)</source>
        <translation>Прямой источник (внешняя ссылка)</translation>
    </message>
</context>
<context>
    <name>xui::LiveChannelOverlay</name>
    <message>
        <source>Categories</source>
        <translation>Категории</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Previous category</source>
        <translation>Предыдущая категория</translation>
    </message>
    <message>
        <source>Next category</source>
        <translation>Следующая категория</translation>
    </message>
    <message>
        <source>Browse categories</source>
        <translation>Обзор категорий</translation>
    </message>
</context>
<context>
    <name>xui::LivePane</name>
    <message>
        <source>Search live channels</source>
        <translation>Поиск каналов прямого эфира</translation>
    </message>
    <message>
        <source>No live channels</source>
        <translation>Нет каналов прямого эфира</translation>
    </message>
    <message>
        <source>This playlist has no live channels.</source>
        <translation>В этом плейлисте нет каналов прямого эфира.</translation>
    </message>
    <message>
        <source>Program guide</source>
        <translation>Телепрограмма</translation>
    </message>
    <message>
        <source>Catch-up</source>
        <translation>Архив</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Выберите канал</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Play in Multi Screen</source>
        <translation>Воспроизвести в мультиэкране</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Сведения о потоке</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Удалить из избранного</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Добавить в избранное</translation>
    </message>
    <message>
        <source>Sleep timer · stops in %1</source>
        <translation>Таймер сна · остановка через %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Таймер сна</translation>
    </message>
    <message>
        <source>Stream stopped</source>
        <translation>Поток остановлен</translation>
    </message>
    <message>
        <source>Your stream was stopped by the sleep timer.</source>
        <translation>Поток остановлен таймером сна.</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot; from your favorites.</source>
        <translation>Не удалось удалить «%1» из избранного.</translation>
    </message>
    <message>
        <source>Could not add &quot;%1&quot; to your favorites.</source>
        <translation>Не удалось добавить «%1» в избранное.</translation>
    </message>
    <message numerus="yes">
        <source>Search in %n live channels</source>
        <translation>
            <numerusform>Поиск среди %n канала прямого эфира</numerusform>
            <numerusform>Поиск среди %n каналов прямого эфира</numerusform>
            <numerusform>Поиск среди %n каналов прямого эфира</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::LogsDialog</name>
    <message>
        <source>Debug</source>
        <translation>Отладка</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Application Logs</source>
        <translation>Журнал приложения</translation>
    </message>
    <message>
        <source>Search logs</source>
        <translation>Поиск в журнале</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Копировать все</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message numerus="yes">
        <source>%n new logs</source>
        <translation>
            <numerusform>%n новая запись</numerusform>
            <numerusform>%n новые записи</numerusform>
            <numerusform>%n новых записей</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Скопировано в буфер обмена</translation>
    </message>
    <message>
        <source>Save Logs</source>
        <translation>Сохранить журнал</translation>
    </message>
    <message>
        <source>Log files (*.log);;Text files (*.txt);;All files (*)</source>
        <translation>Файлы журнала (*.log);;Текстовые файлы (*.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>The logs could not be saved.</source>
        <translation>Не удалось сохранить журнал.</translation>
    </message>
</context>
<context>
    <name>xui::M3uGeneratorDialog</name>
    <message>
        <source>Enter the server URL.</source>
        <translation>Введите URL сервера.</translation>
    </message>
    <message>
        <source>Enter the username.</source>
        <translation>Введите имя пользователя.</translation>
    </message>
    <message>
        <source>Enter the password.</source>
        <translation>Введите пароль.</translation>
    </message>
    <message>
        <source>The playlist URL would exceed %1 characters.</source>
        <translation>URL плейлиста превысит %1 символов.</translation>
    </message>
    <message>
        <source>Generate Playlist URL</source>
        <translation>Создание URL плейлиста</translation>
    </message>
    <message>
        <source>Generate playlist URL</source>
        <translation>Создать URL плейлиста</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>URL сервера</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <translation>Успешно</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Type &quot;%1&quot; to confirm</source>
        <translation>Введите «%1» для подтверждения</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
</context>
<context>
    <name>xui::ParentalGate</name>
    <message>
        <source>Locked category</source>
        <translation>Заблокированная категория</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Родительский пароль</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <source>Enter your parental password to view this category.</source>
        <translation>Введите родительский пароль, чтобы просмотреть эту категорию.</translation>
    </message>
    <message>
        <source>Enter your parental password to view &apos;%1&apos;.</source>
        <translation>Введите родительский пароль, чтобы просмотреть «%1».</translation>
    </message>
</context>
<context>
    <name>xui::PlayerSettingsPanel</name>
    <message>
        <source>Smaller</source>
        <translation>Очень маленький</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Маленький</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Большой</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Очень большой</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Тонкий</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Толстый</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Слабый</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Сильный</translation>
    </message>
    <message>
        <source>Use custom styling</source>
        <translation>Использовать свое оформление</translation>
    </message>
    <message>
        <source>Override VLC defaults with font, size, color, outline, and background.</source>
        <translation>Заменить настройки VLC по умолчанию: шрифт, размер, цвет, контур и фон.</translation>
    </message>
    <message>
        <source>Off keeps VLC&apos;s built-in subtitle styling. Turn on only if you want to customize text subtitles (SRT, ASS, etc.). Saved styling applies the next time you start the app.</source>
        <translation>Если выключено, используется встроенное оформление субтитров VLC. Включайте, только если хотите настроить текстовые субтитры (SRT, ASS и т. д.). Сохраненное оформление применяется при следующем запуске приложения.</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Typeface used for text-based subtitles.</source>
        <translation>Шрифт для текстовых субтитров.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Relative subtitle size on the video.</source>
        <translation>Относительный размер субтитров на видео.</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>Foreground color for rendered subtitle text.</source>
        <translation>Основной цвет текста субтитров.</translation>
    </message>
    <message>
        <source>Text outline</source>
        <translation>Контур текста</translation>
    </message>
    <message>
        <source>Border around letters for readability on bright scenes.</source>
        <translation>Обводка букв для удобства чтения в светлых сценах.</translation>
    </message>
    <message>
        <source>Outline color</source>
        <translation>Цвет контура</translation>
    </message>
    <message>
        <source>Color of the letter border.</source>
        <translation>Цвет обводки букв.</translation>
    </message>
    <message>
        <source>Background box</source>
        <translation>Фоновая подложка</translation>
    </message>
    <message>
        <source>Semi-transparent box behind the subtitle line.</source>
        <translation>Полупрозрачная подложка под строкой субтитров.</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>Fill color when a background box is enabled.</source>
        <translation>Цвет заливки, если фоновая подложка включена.</translation>
    </message>
    <message>
        <source>Per-stream options</source>
        <translation>Параметры для каждого потока</translation>
    </message>
    <message>
        <source>libvlc options applied to every stream this playlist opens, one :key=value per row (leave the value empty for a flag). Takes effect the next time you open a stream, no restart needed.</source>
        <translation>Параметры libvlc, применяемые к каждому потоку, открываемому из этого плейлиста, по одному :ключ=значение в строке (оставьте значение пустым для флага). Вступают в силу при следующем открытии потока, перезапуск не нужен.</translation>
    </message>
    <message>
        <source>Advanced libVLC media options passed to every stream opened from this playlist. Use one :key=value per line, or a flag name with no value. Wrong values can break playback; restore defaults if unsure.</source>
        <translation>Дополнительные параметры медиа libVLC, передаваемые каждому потоку, открываемому из этого плейлиста. Указывайте по одному :ключ=значение в строке или имя флага без значения. Неверные значения могут нарушить воспроизведение; если не уверены, восстановите значения по умолчанию.</translation>
    </message>
    <message>
        <source>Auto-reconnect live streams</source>
        <translation>Автопереподключение прямого эфира</translation>
    </message>
    <message>
        <source>When a live stream is interrupted, try to reopen it automatically before showing an error.</source>
        <translation>При прерывании потока прямого эфира пытаться автоматически открыть его заново, прежде чем показывать ошибку.</translation>
    </message>
    <message>
        <source>If the provider drops a live stream, the player reopens the same channel a few times instead of freezing the picture. If every attempt fails, an error is shown so you are not left waiting.</source>
        <translation>Если провайдер обрывает поток прямого эфира, плеер несколько раз заново открывает тот же канал вместо того, чтобы замораживать изображение. Если все попытки неудачны, показывается ошибка, чтобы вам не пришлось ждать впустую.</translation>
    </message>
    <message>
        <source>Reconnect attempts</source>
        <translation>Попытки переподключения</translation>
    </message>
    <message>
        <source>How many times to retry before giving up.</source>
        <translation>Сколько раз повторить попытку, прежде чем прекратить.</translation>
    </message>
    <message>
        <source>Delay between attempts</source>
        <translation>Задержка между попытками</translation>
    </message>
    <message>
        <source>How long to wait before each retry.</source>
        <translation>Сколько ждать перед каждой повторной попыткой.</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Показать сведения</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Требуется перезапуск</translation>
    </message>
    <message>
        <source>Subtitle styling changed. The app needs to restart for it to apply in playback. Restart now?</source>
        <translation>Оформление субтитров изменено. Чтобы оно применилось при воспроизведении, приложение нужно перезапустить. Перезапустить сейчас?</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Перезапустить сейчас</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Please close and reopen the app manually.</source>
        <translation>Закройте приложение и откройте его снова вручную.</translation>
    </message>
    <message>
        <source>Live reconnect settings saved.</source>
        <translation>Настройки переподключения прямого эфира сохранены.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Системный шрифт</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Восстановить по умолчанию</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Сбросить эти поля к значениям по умолчанию; затем нажмите «Сохранить», чтобы применить</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Есть несохраненные изменения · нажмите «Сохранить», чтобы применить</translation>
    </message>
    <message>
        <source>Custom subtitle appearance</source>
        <translation>Свое оформление субтитров</translation>
    </message>
    <message>
        <source>Playback parameters</source>
        <translation>Параметры воспроизведения</translation>
    </message>
    <message>
        <source>Live reconnect</source>
        <translation>Переподключение прямого эфира</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n попытка</numerusform>
            <numerusform>%n попытки</numerusform>
            <numerusform>%n попыток</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Could not save: the settings file cannot be written.</source>
        <translation>Не удалось сохранить: файл настроек недоступен для записи.</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistCard</name>
    <message>
        <source>Never synced</source>
        <translation>Еще не синхронизирован</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>Синхронизирован только что</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>Синхронизирован %1 мин назад</translation>
    </message>
    <message>
        <source>Synced %1 h ago</source>
        <translation>Синхронизирован %1 ч назад</translation>
    </message>
    <message>
        <source>Synced %1 d ago</source>
        <translation>Синхронизирован %1 дн. назад</translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation>Синхронизирован %1</translation>
    </message>
    <message>
        <source>MMM d, yyyy</source>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Другие действия</translation>
    </message>
    <message>
        <source>Password-protected</source>
        <translation>Защищен паролем</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>Удаление</translation>
    </message>
    <message>
        <source>Opens via provider API</source>
        <translation>Открывается через API провайдера</translation>
    </message>
    <message>
        <source>Opens as a raw M3U playlist</source>
        <translation>Открывается как обычный M3U-плейлист</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>Добавить заметки</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistCarousel</name>
    <message>
        <source>Scroll left</source>
        <translation>Прокрутить влево</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Прокрутить вправо</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistDetailPage</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Что-то пошло не так</translation>
    </message>
    <message>
        <source>Back to playlists</source>
        <translation>К плейлистам</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Show app logs</source>
        <translation>Показать журнал приложения</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Reaching server</source>
        <translation>Связь с сервером</translation>
    </message>
    <message>
        <source>%L1 / %L2  ·  %3%</source>
        <translation>%L1 / %L2  ·  %3%</translation>
    </message>
    <message>
        <source>Parsing %1  ·  %2s</source>
        <translation>Обработка %1  ·  %2 с</translation>
    </message>
    <message>
        <source>Playlist updated in the background</source>
        <translation>Плейлист обновлен в фоновом режиме</translation>
    </message>
    <message>
        <source>Your playlist is already up to date</source>
        <translation>Ваш плейлист уже актуален</translation>
    </message>
    <message>
        <source>Could not build a URL for &quot;%1&quot;.</source>
        <translation>Не удалось сформировать URL для «%1».</translation>
    </message>
    <message>
        <source>Playing &quot;%1&quot; in Multi Screen (%2/%3).</source>
        <translation>«%1» воспроизводится в мультиэкране (%2/%3).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already playing in Multi Screen.</source>
        <translation>«%1» уже воспроизводится в мультиэкране.</translation>
    </message>
    <message numerus="yes">
        <source>Multi Screen is full (%n streams). Close one there first.</source>
        <translation>
            <numerusform>Мультиэкран заполнен (%n поток). Сначала закройте там один из потоков.</numerusform>
            <numerusform>Мультиэкран заполнен (%n потока). Сначала закройте там один из потоков.</numerusform>
            <numerusform>Мультиэкран заполнен (%n потоков). Сначала закройте там один из потоков.</numerusform>
        </translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>Прямой эфир</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Фильмы</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Сериалы</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Категории</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Too many changes to list individually (%L1 total).</source>
        <translation>Слишком много изменений, чтобы перечислить их по отдельности (всего %L1).</translation>
    </message>
    <message>
        <source>Playlist updated</source>
        <translation>Плейлист обновлен</translation>
    </message>
    <message>
        <source>View details</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message numerus="yes">
        <source>%Ln channels</source>
        <translation>
            <numerusform>%Ln канал</numerusform>
            <numerusform>%Ln канала</numerusform>
            <numerusform>%Ln каналов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln movies</source>
        <translation>
            <numerusform>%Ln фильм</numerusform>
            <numerusform>%Ln фильма</numerusform>
            <numerusform>%Ln фильмов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln series</source>
        <translation>
            <numerusform>%Ln сериал</numerusform>
            <numerusform>%Ln сериала</numerusform>
            <numerusform>%Ln сериалов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln categories</source>
        <translation>
            <numerusform>%Ln категория</numerusform>
            <numerusform>%Ln категории</numerusform>
            <numerusform>%Ln категорий</numerusform>
        </translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 канал</translation>
    </message>
    <message>
        <source>1 movie</source>
        <translation>1 фильм</translation>
    </message>
    <message>
        <source>1 series</source>
        <translation>1 сериал</translation>
    </message>
    <message>
        <source>Since the last update, %1 added and %2 removed.</source>
        <translation>С последнего обновления добавлено: %1; удалено: %2.</translation>
    </message>
    <message>
        <source>Since the last update, %1 added.</source>
        <translation>С последнего обновления добавлено: %1.</translation>
    </message>
    <message>
        <source>Since the last update, %1 removed.</source>
        <translation>С последнего обновления удалено: %1.</translation>
    </message>
    <message>
        <source>Updating your “%1” playlist…</source>
        <translation>Обновление плейлиста «%1»…</translation>
    </message>
    <message>
        <source>%1s</source>
        <comment>the time the sync took, in seconds</comment>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Playlist not yet confirmed</source>
        <translation>Плейлист ещё не подтверждён</translation>
    </message>
    <message>
        <source>Stored channels kept</source>
        <translation>Сохранённые каналы оставлены</translation>
    </message>
    <message>
        <source>The provider refused the second download that confirms the playlist arrived whole, so it opens as it came. A later update confirms or replaces it.</source>
        <translation>Провайдер отказал во второй загрузке, которая подтверждает, что плейлист пришёл целиком, поэтому он открыт в том виде, в каком пришёл. Следующее обновление подтвердит или заменит его.</translation>
    </message>
    <message>
        <source>The provider refused the second download that confirms the playlist arrived whole, so your stored channels were kept. Open the playlist again later to update it.</source>
        <translation>Провайдер отказал во второй загрузке, которая подтверждает, что плейлист пришёл целиком, поэтому сохранённые каналы оставлены. Откройте плейлист позже ещё раз, чтобы обновить его.</translation>
    </message>
    <message>
        <source>Two downloads of the playlist differed, so it may have been cut off, and your stored channels were kept. Open the playlist again later to update it.</source>
        <translation>Две загрузки плейлиста дали разный результат — возможно, загрузка оборвалась, поэтому сохранённые каналы оставлены. Откройте плейлист позже ещё раз, чтобы обновить его.</translation>
    </message>
    <message>
        <source>The second download, which confirms that the playlist arrived whole, was cut off before the end, so your stored channels were kept. Open the playlist again later to update it.</source>
        <translation>Вторая загрузка, которая подтверждает, что плейлист получен целиком, оборвалась до конца, поэтому сохранённые каналы оставлены. Откройте плейлист позже ещё раз, чтобы обновить его.</translation>
    </message>
    <message>
        <source>Playlist not fully updated</source>
        <translation>Плейлист обновлен не полностью</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your change to this playlist</source>
        <translation>Не удалось сохранить изменение в этом плейлисте</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your change to this playlist. Try again in a moment.</source>
        <translation>Не удалось сохранить изменение в этом плейлисте. Повторите попытку чуть позже.</translation>
    </message>
    <message>
        <source>Reload cache</source>
        <translation>Перезагрузить кэш</translation>
    </message>
    <message>
        <source>The playlist changed between the two downloads that confirm it arrived whole, so it opens as it came. A later update confirms or replaces it.</source>
        <translation>Плейлист изменился между двумя загрузками, которые подтверждают, что он пришёл целиком, поэтому он открыт в том виде, в каком пришёл. Следующее обновление подтвердит или заменит его.</translation>
    </message>
    <message>
        <source>Playlist cache damaged</source>
        <translation>Кэш плейлиста повреждён</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistFormDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Успешно обновлено</translation>
    </message>
    <message>
        <source>Added successfully</source>
        <translation>Успешно добавлено</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>Изменить плейлист</translation>
    </message>
    <message>
        <source>Add Playlist</source>
        <translation>Добавить плейлист</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Название не может быть пустым.</translation>
    </message>
    <message>
        <source>Playlist URL cannot be empty.</source>
        <translation>URL плейлиста не может быть пустым.</translation>
    </message>
    <message>
        <source>Could not update playlist</source>
        <translation>Не удалось обновить плейлист</translation>
    </message>
    <message>
        <source>Could not add playlist</source>
        <translation>Не удалось добавить плейлист</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Обновление…</translation>
    </message>
    <message>
        <source>Adding…</source>
        <translation>Добавление…</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>  Advanced options</source>
        <translation>  Дополнительные параметры</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>My playlist</source>
        <translation>Мой плейлист</translation>
    </message>
    <message>
        <source>Playlist URL</source>
        <translation>URL плейлиста</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Необязательно</translation>
    </message>
    <message>
        <source>Provider API support</source>
        <translation>Поддержка API провайдера</translation>
    </message>
    <message>
        <source>Enable if your provider supports a playlist API. Disable for plain M3U URLs.</source>
        <translation>Включите, если провайдер поддерживает API плейлистов. Отключите для обычных URL M3U.</translation>
    </message>
    <message>
        <source>Lock password</source>
        <translation>Пароль блокировки</translation>
    </message>
    <message>
        <source>UI-level extra password, asked when opening this playlist on a native player. Leave empty for no lock.</source>
        <translation>Дополнительный пароль на уровне интерфейса, запрашиваемый при открытии этого плейлиста в нативном плеере. Оставьте поле пустым, чтобы не использовать блокировку.</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistMenu</name>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Reload cache</source>
        <translation>Перезагрузить кэш</translation>
    </message>
    <message>
        <source>Delete cache</source>
        <translation>Удалить кэш</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>Удалить настройки</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistNavMenu</name>
    <message>
        <source>Exit playlist</source>
        <translation>Выйти из плейлиста</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistSettingsPanel</name>
    <message>
        <source>Refresh interval</source>
        <translation>Интервал обновления</translation>
    </message>
    <message>
        <source>How long the local catalog is considered fresh.</source>
        <translation>Сколько времени локальный каталог считается актуальным.</translation>
    </message>
    <message>
        <source>Live channels, movies, and series stay cached on this device for the chosen window. After it elapses, the next playlist open re-fetches from the server.</source>
        <translation>Каналы прямого эфира, фильмы и сериалы хранятся в кэше на этом устройстве в течение выбранного периода. По его истечении при следующем открытии плейлиста данные снова загружаются с сервера.</translation>
    </message>
    <message>
        <source>Refresh on every open</source>
        <translation>Обновлять при каждом открытии</translation>
    </message>
    <message>
        <source>Always re-fetch when entering this playlist.</source>
        <translation>Всегда загружать данные заново при входе в этот плейлист.</translation>
    </message>
    <message>
        <source>Bypasses the cache window. Use it for small playlists where freshness matters more than load time.</source>
        <translation>Игнорирует срок действия кэша. Используйте для небольших плейлистов, где актуальность важнее скорости загрузки.</translation>
    </message>
    <message>
        <source>Update in the background</source>
        <translation>Обновлять в фоновом режиме</translation>
    </message>
    <message>
        <source>Open instantly from cache, then refresh quietly.</source>
        <translation>Мгновенно открывать из кэша, затем незаметно обновлять.</translation>
    </message>
    <message>
        <source>When a cache already exists, the playlist opens right away and the catalog updates in the background. A small spinner in the header shows while it runs. Unavailable when &quot;Refresh on every open&quot; is on.</source>
        <translation>Если кэш уже существует, плейлист открывается сразу, а каталог обновляется в фоновом режиме. Во время обновления в заголовке отображается небольшой индикатор. Недоступно, если включено «Обновлять при каждом открытии».</translation>
    </message>
    <message>
        <source>Continue watching</source>
        <translation>Продолжить просмотр</translation>
    </message>
    <message>
        <source>Remember where you left off in movies and episodes and offer to resume.</source>
        <translation>Запоминать, где вы остановились в фильмах и сериях, и предлагать продолжить.</translation>
    </message>
    <message>
        <source>When on, this playlist tracks your position in movies and episodes, shows progress bars, and offers to continue. Turning it off clears the saved positions for this playlist.</source>
        <translation>Если включено, этот плейлист отслеживает вашу позицию в фильмах и сериях, показывает полосы прогресса и предлагает продолжить просмотр. При выключении сохраненные позиции для этого плейлиста удаляются.</translation>
    </message>
    <message>
        <source>Resume positions</source>
        <translation>Позиции просмотра</translation>
    </message>
    <message>
        <source>Forget where you left off on every movie and episode in this playlist. Progress bars and the resume prompt reset.</source>
        <translation>Забыть, где вы остановились во всех фильмах и сериях этого плейлиста. Полосы прогресса и предложение продолжить просмотр будут сброшены.</translation>
    </message>
    <message>
        <source>Clears stored watch progress for this playlist only. Movies and episodes forget where you stopped; the continue prompt and progress bars reset. Does not affect catalog cache or favorites.</source>
        <translation>Удаляет сохраненный прогресс просмотра только для этого плейлиста. Фильмы и серии забудут, где вы остановились; предложение продолжить и полосы прогресса сбрасываются. Не влияет на кэш каталога и избранное.</translation>
    </message>
    <message>
        <source>Playlist data</source>
        <translation>Данные плейлиста</translation>
    </message>
    <message>
        <source>Watch history</source>
        <translation>История просмотра</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Показать сведения</translation>
    </message>
    <message>
        <source>Clear watch history</source>
        <translation>Очистить историю просмотра</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Восстановить по умолчанию</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Сбросить эти поля к значениям по умолчанию; затем нажмите «Сохранить», чтобы применить</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Есть несохраненные изменения · нажмите «Сохранить», чтобы применить</translation>
    </message>
    <message>
        <source>Forget your resume positions for every movie and episode in this playlist? This cannot be undone.</source>
        <translation>Забыть позиции продолжения просмотра для всех фильмов и серий этого плейлиста? Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Could not clear the watch history. Please try again.</source>
        <translation>Не удалось очистить историю просмотра. Повторите попытку.</translation>
    </message>
    <message>
        <source>Watch history cleared.</source>
        <translation>История просмотра очищена.</translation>
    </message>
    <message>
        <source>Turn off continue watching</source>
        <translation>Отключить продолжение просмотра</translation>
    </message>
    <message>
        <source>Stop remembering where you left off and clear the saved positions for every movie and episode in this playlist? This cannot be undone.</source>
        <translation>Перестать запоминать, где вы остановились, и удалить сохраненные позиции для всех фильмов и серий этого плейлиста? Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Continue watching turned off, but the saved positions could not be cleared.</source>
        <translation>Продолжение просмотра отключено, но сохраненные позиции удалить не удалось.</translation>
    </message>
    <message>
        <source>Continue watching turned off.</source>
        <translation>Продолжение просмотра отключено.</translation>
    </message>
    <message>
        <source>Could not save: the settings file cannot be written.</source>
        <translation>Не удалось сохранить: файл настроек недоступен для записи.</translation>
    </message>
</context>
<context>
    <name>xui::ReportIssueDialog</name>
    <message>
        <source>Report an Issue</source>
        <translation>Сообщить о проблеме</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Brief summary of the issue</source>
        <translation>Краткое описание проблемы</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Describe what happened and the steps to reproduce it.</source>
        <translation>Опишите, что произошло, и шаги для воспроизведения проблемы.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Attach app screenshot</source>
        <translation>Прикрепить снимок экрана</translation>
    </message>
    <message>
        <source>Click to preview</source>
        <translation>Нажмите для предпросмотра</translation>
    </message>
    <message>
        <source>Remove screenshot</source>
        <translation>Удалить снимок экрана</translation>
    </message>
    <message>
        <source>This form is for app issues only. Reports are sent to %1, not to your playlist provider. Your app.log file is attached to this report to help us investigate.</source>
        <translation>Эта форма предназначена только для проблем с приложением. Отчеты отправляются в %1, а не вашему провайдеру плейлиста. К отчету прикладывается файл app.log, чтобы помочь нам разобраться.</translation>
    </message>
    <message numerus="yes">
        <source>Minimum %n characters</source>
        <translation>
            <numerusform>Минимум %n символ</numerusform>
            <numerusform>Минимум %n символа</numerusform>
            <numerusform>Минимум %n символов</numerusform>
        </translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Отправка…</translation>
    </message>
    <message>
        <source>Thanks. Your report has been sent.</source>
        <translation>Спасибо! Ваш отчет отправлен.</translation>
    </message>
    <message>
        <source>Could not send report</source>
        <translation>Не удалось отправить отчет</translation>
    </message>
</context>
<context>
    <name>xui::ReviewDialog</name>
    <message>
        <source>Your rating</source>
        <translation>Ваша оценка</translation>
    </message>
    <message>
        <source>Your rating (%1/%2)</source>
        <translation>Ваша оценка (%1/%2)</translation>
    </message>
    <message>
        <source>Submitting…</source>
        <translation>Отправка…</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Enjoying Ombrix Player?</source>
        <translation>Нравится Ombrix Player?</translation>
    </message>
    <message>
        <source>Rate your experience</source>
        <translation>Оцените свои впечатления</translation>
    </message>
    <message>
        <source>Your feedback helps us make the app better.</source>
        <translation>Ваш отзыв помогает нам улучшать приложение.</translation>
    </message>
    <message>
        <source>Tell us more (optional)</source>
        <translation>Расскажите подробнее (необязательно)</translation>
    </message>
    <message>
        <source>What do you love, or what could be better?</source>
        <translation>Что вам нравится или что можно улучшить?</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Спасибо за отзыв.</translation>
    </message>
    <message>
        <source>Couldn&apos;t send feedback</source>
        <translation>Не удалось отправить отзыв</translation>
    </message>
</context>
<context>
    <name>xui::SceneCountMenu</name>
    <message>
        <source>Scene preview</source>
        <translation>Предпросмотр сцен</translation>
    </message>
    <message numerus="yes">
        <source>%n scenes</source>
        <translation>
            <numerusform>%n сцена</numerusform>
            <numerusform>%n сцены</numerusform>
            <numerusform>%n сцен</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::ScenePreviewDialog</name>
    <message>
        <source>Scene preview</source>
        <translation>Предпросмотр сцен</translation>
    </message>
    <message>
        <source>Play from %1</source>
        <translation>Воспроизвести с %1</translation>
    </message>
    <message>
        <source>Capturing %1 / %2</source>
        <translation>Захват %1 / %2</translation>
    </message>
    <message>
        <source>Could not load a preview for this title.</source>
        <translation>Не удалось загрузить предпросмотр для этого видео.</translation>
    </message>
</context>
<context>
    <name>xui::ScreenshotButton</name>
    <message>
        <source>Capture window</source>
        <translation>Снимок окна</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Сохранено: %1</translation>
    </message>
</context>
<context>
    <name>xui::SearchView</name>
    <message>
        <source>No matches</source>
        <translation>Нет совпадений</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot; from your favorites.</source>
        <translation>Не удалось удалить «%1» из избранного.</translation>
    </message>
    <message>
        <source>Could not add &quot;%1&quot; to your favorites.</source>
        <translation>Не удалось добавить «%1» в избранное.</translation>
    </message>
    <message>
        <source>Find a channel</source>
        <translation>Найти канал</translation>
    </message>
    <message>
        <source>Find a movie</source>
        <translation>Найти фильм</translation>
    </message>
    <message>
        <source>Find a series</source>
        <translation>Найти сериал</translation>
    </message>
    <message>
        <source>Search across Live, Movies, Series</source>
        <translation>Поиск по прямому эфиру, фильмам и сериалам</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>ПРЯМОЙ ЭФИР</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>ФИЛЬМЫ</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>СЕРИАЛЫ</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Очистить все</translation>
    </message>
    <message>
        <source>First %1 of many</source>
        <translation>Первые %1 из многих</translation>
    </message>
    <message>
        <source>%1 more not shown. Keep typing to narrow the search.</source>
        <translation>Еще %1 не показано. Продолжайте ввод, чтобы сузить поиск.</translation>
    </message>
    <message>
        <source>1 result</source>
        <translation>1 результат</translation>
    </message>
    <message numerus="yes">
        <source>%n results</source>
        <translation>
            <numerusform>%n результат</numerusform>
            <numerusform>%n результата</numerusform>
            <numerusform>%n результатов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Кэш</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>Parental control</source>
        <translation>Детский режим</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Показать сведения</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Требуется перезапуск</translation>
    </message>
    <message>
        <source>VLC engine settings changed. The app needs to restart for them to take effect. Restart now?</source>
        <translation>Настройки движка VLC изменены. Чтобы они вступили в силу, приложение нужно перезапустить. Перезапустить сейчас?</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Перезапустить сейчас</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Please close and reopen the app manually.</source>
        <translation>Закройте приложение и откройте его снова вручную.</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Image Cache</source>
        <translation>Кэш изображений</translation>
    </message>
    <message>
        <source>Playback engine</source>
        <translation>Движок воспроизведения</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Акцентный цвет</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Global parameters</source>
        <translation>Глобальные параметры</translation>
    </message>
    <message>
        <source>libvlc options passed when the engine starts, one --key=value per row (leave the value empty for a flag). Applies to every playlist after an app restart.</source>
        <translation>Параметры libvlc, передаваемые при запуске движка, по одному --ключ=значение в строке (оставьте значение пустым для флага). Применяются ко всем плейлистам после перезапуска приложения.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Восстановить по умолчанию</translation>
    </message>
    <message>
        <source>Reset the list to the stock engine parameters, then Save to apply</source>
        <translation>Вернуть список к стандартным параметрам движка; затем нажмите «Сохранить», чтобы применить</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Текущий пароль</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Новый пароль</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Подтвердите новый пароль</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Только ошибки</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Ошибки и предупреждения</translation>
    </message>
    <message>
        <source>Verbose</source>
        <translation>Подробно</translation>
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
        <translation>Ограниченный</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Полный</translation>
    </message>
    <message>
        <source>Single instance</source>
        <translation>Один экземпляр</translation>
    </message>
    <message>
        <source>Only allow one Ombrix Player window at a time.</source>
        <translation>Разрешить только одно окно Ombrix Player одновременно.</translation>
    </message>
    <message>
        <source>When enabled, launching the app again brings the existing window to the front instead of opening a second copy.</source>
        <translation>Если включено, повторный запуск приложения выводит существующее окно на передний план вместо открытия второй копии.</translation>
    </message>
    <message>
        <source>Close to tray</source>
        <translation>Сворачивать в трей</translation>
    </message>
    <message>
        <source>Hide to the notification area instead of quitting.</source>
        <translation>Скрывать в область уведомлений вместо выхода.</translation>
    </message>
    <message>
        <source>When enabled, pressing the X button minimises Ombrix Player to the system tray. Use the tray icon menu to quit fully.</source>
        <translation>Если включено, кнопка X сворачивает Ombrix Player в системный трей. Для полного выхода используйте меню значка в трее.</translation>
    </message>
    <message>
        <source>Confirm before quit</source>
        <translation>Подтверждать выход</translation>
    </message>
    <message>
        <source>Ask before closing the app from the dashboard or playlist.</source>
        <translation>Спрашивать перед закрытием приложения с главной панели или из плейлиста.</translation>
    </message>
    <message>
        <source>Disabled automatically when &apos;Close to tray&apos; is on, since the X button won&apos;t actually quit and confirmation is unnecessary.</source>
        <translation>Отключается автоматически, если включено «Сворачивать в трей», так как кнопка X не закрывает приложение и подтверждение не нужно.</translation>
    </message>
    <message>
        <source>Screenshot button</source>
        <translation>Кнопка снимка экрана</translation>
    </message>
    <message>
        <source>Show a small capture button in the bottom-right corner.</source>
        <translation>Показывать небольшую кнопку снимка в правом нижнем углу.</translation>
    </message>
    <message>
        <source>Clicking it hides the button, saves a PNG of the window to Pictures/OmbrixPlayer, then restores the button.</source>
        <translation>При нажатии кнопка скрывается, снимок окна сохраняется в PNG в папку Pictures/OmbrixPlayer, затем кнопка появляется снова.</translation>
    </message>
    <message>
        <source>Customization</source>
        <translation>Персонализация</translation>
    </message>
    <message>
        <source>System theme, recommended window size, and Coral accent color.</source>
        <translation>Системная тема, рекомендуемый размер окна и акцентный цвет «Коралловый».</translation>
    </message>
    <message>
        <source>Sets theme to System, accent to Coral, and clears saved window size. Changes apply when you press Apply.</source>
        <translation>Устанавливает системную тему, акцентный цвет «Коралловый» и сбрасывает сохраненный размер окна. Изменения применяются после нажатия «Применить».</translation>
    </message>
    <message>
        <source>Image cache size</source>
        <translation>Размер кэша изображений</translation>
    </message>
    <message>
        <source>RAM for images.</source>
        <translation>ОЗУ для изображений.</translation>
    </message>
    <message>
        <source>How much RAM to keep images in memory for instant display. Higher = fewer disk reads when revisiting categories.</source>
        <translation>Сколько ОЗУ использовать для хранения изображений в памяти для мгновенного отображения. Чем больше, тем меньше чтений с диска при повторном открытии категорий.</translation>
    </message>
    <message>
        <source>Disk cache limit</source>
        <translation>Лимит дискового кэша</translation>
    </message>
    <message>
        <source>Max disk space for images.</source>
        <translation>Макс. место на диске для изображений.</translation>
    </message>
    <message>
        <source>Maximum disk space for downloaded images. Oldest files are removed when the limit is reached.</source>
        <translation>Максимальный объем места на диске для загруженных изображений. При достижении лимита самые старые файлы удаляются.</translation>
    </message>
    <message>
        <source>Video engine</source>
        <translation>Видеодвижок</translation>
    </message>
    <message>
        <source>Which libVLC generation decodes and renders video.</source>
        <translation>Какое поколение libVLC декодирует и отображает видео.</translation>
    </message>
    <message>
        <source>Choose the engine that decodes and renders video. The default suits most setups. Takes effect after the app restarts.</source>
        <translation>Выберите движок, который декодирует и отображает видео. Значение по умолчанию подходит для большинства систем. Вступает в силу после перезапуска приложения.</translation>
    </message>
    <message>
        <source>Chromecast</source>
        <translation>Chromecast</translation>
    </message>
    <message>
        <source>Discover and stream to Chromecast devices on your network. Subtitles are not supported while casting; audio tracks are.</source>
        <translation>Поиск устройств Chromecast в сети и трансляция на них. Субтитры при трансляции не поддерживаются, звуковые дорожки — поддерживаются.</translation>
    </message>
    <message>
        <source>Casting works only with the VLC 3.0 engine. It is not possible on VLC 2.x, and it is turned off on VLC 4.0 because that build is not yet stable. This is a VLC limitation, not the app; VLC 4.0 support will return with its stable release. Disabled by default and takes effect after the app restarts.</source>
        <translation>Трансляция работает только с движком VLC 3.0. В VLC 2.x она невозможна, а в VLC 4.0 отключена, так как эта сборка еще нестабильна. Это ограничение VLC, а не приложения; поддержка VLC 4.0 вернется с выходом стабильной версии. По умолчанию отключено; вступает в силу после перезапуска приложения.</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>Уровень журнала</translation>
    </message>
    <message>
        <source>How much detail the player writes to the diagnostics log.</source>
        <translation>Насколько подробно плеер записывает диагностический журнал.</translation>
    </message>
    <message>
        <source>Errors and warnings is the default. Verbose captures the full VLC trace for troubleshooting; Off disables player logging. Takes effect on the next channel.</source>
        <translation>По умолчанию — «Ошибки и предупреждения». «Подробно» записывает полную трассировку VLC для диагностики; «Выкл.» отключает журнал плеера. Вступает в силу при переключении на следующий канал.</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>Рендерер</translation>
    </message>
    <message>
        <source>GPU API used to present decoded video frames.</source>
        <translation>API GPU, используемый для вывода декодированных кадров.</translation>
    </message>
    <message>
        <source>NV12 (8-bit, 4:2:0)</source>
        <translation>NV12 (8 бит, 4:2:0)</translation>
    </message>
    <message>
        <source>Color format</source>
        <translation>Цветовой формат</translation>
    </message>
    <message>
        <source>Pixel format the decoder delivers frames in.</source>
        <translation>Формат пикселей, в котором декодер выдает кадры.</translation>
    </message>
    <message>
        <source>Fixed at NV12 (8-bit 4:2:0). Higher bit depths need a 10-bit display and pipeline.</source>
        <translation>Всегда NV12 (8 бит, 4:2:0). Большая глубина цвета требует 10-битного дисплея и конвейера.</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>Цветовое пространство</translation>
    </message>
    <message>
        <source>YUV to RGB conversion matrix used by the renderer.</source>
        <translation>Матрица преобразования YUV в RGB, используемая рендерером.</translation>
    </message>
    <message>
        <source>Rec. 709 fits most HD content. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU decide. Takes effect on the next channel.</source>
        <translation>Rec. 709 подходит для большей части HD-содержимого. Применяется только движками 2.2 и 3.0; в 4.0 решает GPU. Вступает в силу при переключении на следующий канал.</translation>
    </message>
    <message>
        <source>Color range</source>
        <translation>Цветовой диапазон</translation>
    </message>
    <message>
        <source>How luma and chroma levels map to display values.</source>
        <translation>Как уровни яркости и цветности сопоставляются со значениями дисплея.</translation>
    </message>
    <message>
        <source>Limited (16-235) matches broadcast video. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU decide. Takes effect on the next channel.</source>
        <translation>Ограниченный (16–235) соответствует вещательному видео. Применяется только движками 2.2 и 3.0; в 4.0 решает GPU. Вступает в силу при переключении на следующий канал.</translation>
    </message>
    <message>
        <source>Set password</source>
        <translation>Задать пароль</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Родительский пароль</translation>
    </message>
    <message>
        <source>Lock categories behind a password. It is kept only on this device and applies to every playlist.</source>
        <translation>Защитить категории паролем. Пароль хранится только на этом устройстве и применяется ко всем плейлистам.</translation>
    </message>
    <message>
        <source>Email my password</source>
        <translation>Отправить пароль на почту</translation>
    </message>
    <message>
        <source>Send the password to your account email if you forget it.</source>
        <translation>Отправить пароль на адрес электронной почты аккаунта, если вы его забудете.</translation>
    </message>
    <message>
        <source>Remove protection</source>
        <translation>Снять защиту</translation>
    </message>
    <message>
        <source>Clear the password and unlock every category.</source>
        <translation>Удалить пароль и разблокировать все категории.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Incorrect current password</source>
        <translation>Неверный текущий пароль</translation>
    </message>
    <message>
        <source>Enter a password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Пароли не совпадают</translation>
    </message>
    <message>
        <source>Parental password updated</source>
        <translation>Родительский пароль обновлен</translation>
    </message>
    <message>
        <source>Parental password set</source>
        <translation>Родительский пароль задан</translation>
    </message>
    <message>
        <source>You need to be signed in to do that.</source>
        <translation>Для этого необходимо войти в систему.</translation>
    </message>
    <message>
        <source>Sending your parental password to your email...</source>
        <translation>Отправка родительского пароля на вашу почту...</translation>
    </message>
    <message>
        <source>Sent. Check your email for your parental password.</source>
        <translation>Отправлено. Проверьте почту: там ваш родительский пароль.</translation>
    </message>
    <message>
        <source>Remove parental protection</source>
        <translation>Снять родительскую защиту</translation>
    </message>
    <message>
        <source>Enter your parental password to remove it and unlock every category.</source>
        <translation>Введите родительский пароль, чтобы удалить его и разблокировать все категории.</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Неверный пароль</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>Неверный пароль.</translation>
    </message>
    <message>
        <source>Parental protection removed</source>
        <translation>Родительская защита снята</translation>
    </message>
    <message>
        <source>Could not save the settings: the settings file cannot be written.</source>
        <translation>Не удалось сохранить настройки: файл настроек недоступен для записи.</translation>
    </message>
    <message>
        <source>Could not save the parental password: the settings file cannot be written.</source>
        <translation>Не удалось сохранить пароль родительского контроля: файл настроек недоступен для записи.</translation>
    </message>
    <message>
        <source>Could not remove the parental password: the settings file cannot be written.</source>
        <translation>Не удалось удалить пароль родительского контроля: файл настроек недоступен для записи.</translation>
    </message>
</context>
<context>
    <name>xui::Sidebar</name>
    <message>
        <source>Close menu</source>
        <translation>Закрыть меню</translation>
    </message>
    <message>
        <source>Theme settings</source>
        <translation>Настройки темы</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Плейлисты</translation>
    </message>
    <message>
        <source>Multi Screen</source>
        <translation>Мультиэкран</translation>
    </message>
    <message>
        <source>Speed Test</source>
        <translation>Проверка скорости</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>App Logs</source>
        <translation>Журнал приложения</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Выйти из аккаунта</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>Сообщить</translation>
    </message>
    <message>
        <source>Rate the App</source>
        <translation>Оценить</translation>
    </message>
    <message>
        <source>App version: v%1 - </source>
        <translation>Версия v%1 - </translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
</context>
<context>
    <name>xui::SleepTimerMenu</name>
    <message>
        <source>Sleep timer</source>
        <translation>Таймер сна</translation>
    </message>
    <message>
        <source>Stops in %1</source>
        <translation>Остановка через %1</translation>
    </message>
    <message>
        <source>Playback stops when the timer ends.</source>
        <translation>Воспроизведение остановится, когда истечет время таймера.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Playback will stop in %1.</source>
        <translation>Воспроизведение остановится через %1.</translation>
    </message>
    <message>
        <source>Sleep timer turned off.</source>
        <translation>Таймер сна отключен.</translation>
    </message>
</context>
<context>
    <name>xui::SpeedTestDialog</name>
    <message>
        <source>Speed test</source>
        <translation>Проверка скорости</translation>
    </message>
    <message>
        <source>Ready when you are</source>
        <translation>Готово к проверке</translation>
    </message>
    <message>
        <source>Server: EU-Central · Frankfurt</source>
        <translation>Сервер: EU-Central · Франкфурт</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>СКАЧИВАНИЕ</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>ОТДАЧА</translation>
    </message>
    <message>
        <source>PING</source>
        <translation>ПИНГ</translation>
    </message>
    <message>
        <source>JITTER</source>
        <translation>ДЖИТТЕР</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Начать проверку</translation>
    </message>
    <message>
        <source>Stop test</source>
        <translation>Остановить проверку</translation>
    </message>
    <message>
        <source>Measuring latency…</source>
        <translation>Измерение задержки…</translation>
    </message>
    <message>
        <source>Testing download…</source>
        <translation>Проверка скорости скачивания…</translation>
    </message>
    <message>
        <source>Testing upload…</source>
        <translation>Проверка скорости отдачи…</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>мс</translation>
    </message>
    <message>
        <source>Mbps</source>
        <translation>Мбит/с</translation>
    </message>
    <message>
        <source>Test again</source>
        <translation>Проверить снова</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>Ошибка проверки</translation>
    </message>
</context>
<context>
    <name>xui::StreamProbeDialog</name>
    <message>
        <source>Stream info</source>
        <translation>Сведения о потоке</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Reading stream information for &quot;%1&quot;…</source>
        <translation>Чтение сведений о потоке «%1»…</translation>
    </message>
    <message>
        <source>Could not read stream information for this channel.</source>
        <translation>Не удалось прочитать сведения о потоке этого канала.</translation>
    </message>
    <message>
        <source>Stream info copied to clipboard.</source>
        <translation>Сведения о потоке скопированы в буфер обмена.</translation>
    </message>
    <message>
        <source>Could not read stream information for this movie.</source>
        <translation>Не удалось прочитать сведения о потоке этого фильма.</translation>
    </message>
    <message>
        <source>Could not read stream information for this episode.</source>
        <translation>Не удалось прочитать сведения о потоке этой серии.</translation>
    </message>
</context>
<context>
    <name>xui::SubtitlePreview</name>
    <message>
        <source>This is a subtitle preview</source>
        <translation>Так выглядят субтитры</translation>
    </message>
</context>
<context>
    <name>xui::SyncChangesDialog</name>
    <message>
        <source>Live TV</source>
        <translation>Прямой эфир</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Фильмы</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Сериалы</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Добавлено</translation>
    </message>
    <message>
        <source>Nothing added</source>
        <translation>Ничего не добавлено</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Удалено</translation>
    </message>
    <message>
        <source>Nothing removed</source>
        <translation>Ничего не удалено</translation>
    </message>
    <message>
        <source>Sync changes</source>
        <translation>Изменения после синхронизации</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>xui::TextInputMenu</name>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выделить все</translation>
    </message>
</context>
<context>
    <name>xui::ThemeToggleButton</name>
    <message>
        <source>%1 mode</source>
        <comment>tooltip of the theme button: the theme a click switches to</comment>
        <translation>Режим «%1»</translation>
    </message>
</context>
<context>
    <name>xui::TotpDialog</name>
    <message>
        <source>Enter the 6-digit code.</source>
        <translation>Введите 6-значный код.</translation>
    </message>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>Двухфакторная аутентификация</translation>
    </message>
    <message>
        <source>Two-factor authentication</source>
        <translation>Двухфакторная аутентификация</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>6-значный код</translation>
    </message>
    <message>
        <source>123456</source>
        <translation>123456</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>Проверка…</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Подтвердить</translation>
    </message>
</context>
<context>
    <name>xui::TrailerWindow</name>
    <message>
        <source>Trailer</source>
        <translation>Трейлер</translation>
    </message>
    <message>
        <source>This trailer link cannot be opened.</source>
        <translation>Не удается открыть ссылку на этот трейлер.</translation>
    </message>
    <message>
        <source>The trailer could not be opened in a web browser.</source>
        <translation>Не удалось открыть трейлер в веб-браузере.</translation>
    </message>
</context>
<context>
    <name>xui::UpdateDialog</name>
    <message>
        <source>Update Required</source>
        <translation>Требуется обновление</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Доступно обновление</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Загрузка обновления...</translation>
    </message>
    <message>
        <source>The update could not be installed</source>
        <translation>Не удалось установить обновление</translation>
    </message>
    <message>
        <source>Open download page</source>
        <translation>Открыть страницу загрузки</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Обновить сейчас</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Verifying download...</source>
        <translation>Проверка загрузки...</translation>
    </message>
    <message>
        <source>Starting installer...</source>
        <translation>Запуск установщика...</translation>
    </message>
    <message>
        <source>The installer was downloaded but could not be started. You can download the update manually from our website.</source>
        <translation>Установщик загружен, но его не удалось запустить. Вы можете загрузить обновление вручную с нашего сайта.</translation>
    </message>
</context>
<context>
    <name>xui::WelcomeDialog</name>
    <message>
        <source>Welcome to Ombrix Player</source>
        <translation>Добро пожаловать в Ombrix Player</translation>
    </message>
    <message>
        <source>Choose your language and appearance. You can change these anytime in Settings.</source>
        <translation>Выберите язык и оформление. Их можно изменить в любое время в настройках.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Акцентный цвет</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Сбросить настройки</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
</context>
<context>
    <name>xui::account</name>
    <message>
        <source>Show info</source>
        <translation>Показать сведения</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 часов</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 часов</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 часа</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 дня</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 дней</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 дней</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Никогда</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Каждый час</translation>
    </message>
    <message>
        <source>Every 3 hours</source>
        <translation>Каждые 3 часа</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>Каждые 6 часов</translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation>Каждые 12 часов</translation>
    </message>
    <message>
        <source>Every 24 hours (daily)</source>
        <translation>Каждые 24 часа (ежедневно)</translation>
    </message>
    <message>
        <source>Every 2 days</source>
        <translation>Каждые 2 дня</translation>
    </message>
    <message>
        <source>Every 3 days</source>
        <translation>Каждые 3 дня</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Каждую неделю</translation>
    </message>
    <message>
        <source>Auto (system timezone)</source>
        <translation>Авто (часовой пояс системы)</translation>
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
        <translation>Есть несохраненные изменения · нажмите «Сохранить», чтобы применить</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Восстановить по умолчанию</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Сбросить эти поля к значениям по умолчанию; затем нажмите «Сохранить», чтобы применить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>xui::detail</name>
    <message>
        <source>Untitled</source>
        <translation>Без названия</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 мин</translation>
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
        <translation>%1 кбит/с</translation>
    </message>
    <message>
        <source>E%1</source>
        <translation>Серия %1</translation>
    </message>
    <message>
        <source>Episode %1</source>
        <translation>Серия %1</translation>
    </message>
    <message>
        <source>Season %1</source>
        <translation>Сезон %1</translation>
    </message>
</context>
<context>
    <name>xui::list_column</name>
    <message>
        <source>Clear all</source>
        <translation>Очистить все</translation>
    </message>
</context>
</TS>
