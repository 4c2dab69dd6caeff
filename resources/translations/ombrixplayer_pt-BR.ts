<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ApiClient</name>
    <message>
        <source>The service is briefly down for maintenance. Please try again shortly.</source>
        <translation>O serviço está temporariamente fora do ar para manutenção. Tente novamente em breve.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server. Check your connection and try again.</source>
        <translation>Não foi possível conectar ao servidor. Verifique sua conexão e tente novamente.</translation>
    </message>
    <message>
        <source>The server ran into a problem. Please try again in a moment.</source>
        <translation>O servidor encontrou um problema. Tente novamente em instantes.</translation>
    </message>
    <message>
        <source>Your session has expired. Please sign in again.</source>
        <translation>Sua sessão expirou. Entre novamente.</translation>
    </message>
    <message>
        <source>Invalid email or password.</source>
        <translation>E-mail ou senha inválidos.</translation>
    </message>
    <message>
        <source>That two-factor code isn&apos;t right.</source>
        <translation>Esse código de dois fatores não está correto.</translation>
    </message>
    <message>
        <source>Please verify your email address before signing in.</source>
        <translation>Confirme seu endereço de e-mail antes de entrar.</translation>
    </message>
    <message>
        <source>We couldn&apos;t find what you were looking for.</source>
        <translation>Não encontramos o que você estava procurando.</translation>
    </message>
    <message>
        <source>Please check the highlighted fields and try again.</source>
        <translation>Verifique os campos destacados e tente novamente.</translation>
    </message>
    <message>
        <source>The app sent a request the server couldn&apos;t accept.</source>
        <translation>O app enviou uma solicitação que o servidor não pôde aceitar.</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Algo deu errado. Tente novamente.</translation>
    </message>
    <message>
        <source>Update payload failed validation.</source>
        <translation>As informações de atualização recebidas são inválidas.</translation>
    </message>
</context>
<context>
    <name>AppWindow</name>
    <message>
        <source>Could not clear the cache. It may still be in use. Try again in a moment.</source>
        <translation>Não foi possível limpar o cache. Ele ainda pode estar em uso. Tente novamente em instantes.</translation>
    </message>
    <message>
        <source>Delete cache</source>
        <translation>Excluir cache</translation>
    </message>
    <message>
        <source>Delete the local cache for this playlist?&lt;br&gt;This clears channels, movies, series and the program guide (EPG), which are re-downloaded the next time you open it. Your favorites and settings are kept.</source>
        <translation>Excluir o cache local desta playlist?&lt;br&gt;Isso apaga canais, filmes, séries e o guia de programação (EPG), que serão baixados novamente na próxima vez que você abri-la. Seus favoritos e configurações são mantidos.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>The cache for this playlist has been cleared. Open it to fetch fresh data from the server.</source>
        <translation>O cache desta playlist foi limpo. Abra-a para obter dados atualizados do servidor.</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>Excluir configurações</translation>
    </message>
    <message>
        <source>Delete your saved settings for this playlist?&lt;br&gt;This removes favorites, watch history, parental locks, and player, EPG and connection preferences. The cached content is kept. EPG and stream settings cannot be restored from the server.</source>
        <translation>Excluir as configurações salvas desta playlist?&lt;br&gt;Isso remove favoritos, histórico de exibição, bloqueios parentais e as preferências do player, do EPG e de conexão. O conteúdo em cache é mantido. As configurações de EPG e de stream não podem ser restauradas do servidor.</translation>
    </message>
    <message>
        <source>Your settings for this playlist have been removed.</source>
        <translation>Suas configurações desta playlist foram removidas.</translation>
    </message>
    <message>
        <source>Could not remove the settings. The cache may still be in use. Try again in a moment.</source>
        <translation>Não foi possível remover as configurações. O cache ainda pode estar em uso. Tente novamente em instantes.</translation>
    </message>
    <message>
        <source>Show Ombrix Player</source>
        <translation>Mostrar o Ombrix Player</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Switching</source>
        <translation>Alternando</translation>
    </message>
    <message>
        <source>Still running in the notification area</source>
        <translation>Ainda em execução na área de notificação</translation>
    </message>
    <message>
        <source>Right-click the tray icon to quit.</source>
        <translation>Clique com o botão direito no ícone da bandeja para sair.</translation>
    </message>
    <message>
        <source>Quit Ombrix Player</source>
        <translation>Sair do Ombrix Player</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Tem certeza de que deseja sair?</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Ficar</translation>
    </message>
    <message>
        <source>The cache file for this playlist was damaged. A fresh cache was started and the damaged file was kept aside.</source>
        <translation>O arquivo de cache desta playlist estava danificado. Um novo cache foi criado e o arquivo danificado foi guardado à parte.</translation>
    </message>
    <message>
        <source>Some of your favorites and watch progress could not be read from it.</source>
        <translation>Não foi possível ler dele alguns dos seus favoritos e parte do seu progresso de exibição.</translation>
    </message>
    <message>
        <source>Some of your favorites could not be read from it. Your watch progress was kept.</source>
        <translation>Não foi possível ler dele alguns dos seus favoritos. Seu progresso de exibição foi mantido.</translation>
    </message>
    <message>
        <source>Some of your watch progress could not be read from it. Your favorites were kept.</source>
        <translation>Não foi possível ler dele parte do seu progresso de exibição. Seus favoritos foram mantidos.</translation>
    </message>
    <message>
        <source>Your favorites and watch progress were kept.</source>
        <translation>Seus favoritos e seu progresso de exibição foram mantidos.</translation>
    </message>
    <message>
        <source>The tab and categories you last opened were not kept.</source>
        <translation>A aba e as categorias abertas por último não foram mantidas.</translation>
    </message>
    <message>
        <source>Some changes you made before Ombrix Player last closed couldn&apos;t be saved.</source>
        <translation>Algumas alterações feitas antes do último fechamento do Ombrix Player não puderam ser salvas.</translation>
    </message>
    <message>
        <source>Changes you made before Ombrix Player last closed have been saved.</source>
        <translation>As alterações feitas antes do último fechamento do Ombrix Player foram salvas.</translation>
    </message>
</context>
<context>
    <name>AppleOAuth</name>
    <message>
        <source>Failed to start local callback listener: %1</source>
        <translation>Falha ao iniciar o receptor local de retorno: %1</translation>
    </message>
    <message>
        <source>Invalid sign-in callback request.</source>
        <translation>Solicitação de retorno de login inválida.</translation>
    </message>
    <message>
        <source>Sign-in callback missing query parameters.</source>
        <translation>Faltam parâmetros de consulta no retorno de login.</translation>
    </message>
    <message>
        <source>Sign-in cancelled</source>
        <translation>Login cancelado</translation>
    </message>
    <message>
        <source>No changes were made. Close this tab and return to Ombrix Player.</source>
        <translation>Nenhuma alteração foi feita. Feche esta aba e volte ao Ombrix Player.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>You&apos;re signed in</source>
        <translation>Você está conectado</translation>
    </message>
    <message>
        <source>Welcome back. You can return to Ombrix Player and continue.</source>
        <translation>Bem-vindo de volta. Você pode voltar ao Ombrix Player e continuar.</translation>
    </message>
    <message>
        <source>Sign-in code missing from callback.</source>
        <translation>Código de login ausente no retorno.</translation>
    </message>
    <message>
        <source>Sign in timed out. Please try again.</source>
        <translation>O tempo de login se esgotou. Tente novamente.</translation>
    </message>
    <message>
        <source>Missing sign-in code.</source>
        <translation>Código de login ausente.</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>No playlists yet.</source>
        <translation>Nenhuma playlist ainda.</translation>
    </message>
    <message>
        <source>Add your first playlist to get started.</source>
        <translation>Adicione sua primeira playlist para começar.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server</source>
        <translation>Não foi possível acessar o servidor</translation>
    </message>
    <message>
        <source>Check your connection and try again.</source>
        <translation>Verifique sua conexão e tente novamente.</translation>
    </message>
    <message>
        <source>Under maintenance</source>
        <translation>Em manutenção</translation>
    </message>
    <message>
        <source>The service is briefly down for maintenance. Please try again shortly.</source>
        <translation>O serviço está temporariamente fora do ar para manutenção. Tente novamente em breve.</translation>
    </message>
    <message>
        <source>Loading playlists…</source>
        <translation>Carregando playlists…</translation>
    </message>
    <message>
        <source>Manage and switch between your saved sources.</source>
        <translation>Gerencie e alterne entre suas fontes salvas.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Continue offline</source>
        <translation>Continuar offline</translation>
    </message>
    <message>
        <source>New playlist</source>
        <translation>Nova playlist</translation>
    </message>
    <message>
        <source>Add playlist</source>
        <translation>Adicionar playlist</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Something went wrong on the server</source>
        <translation>Algo deu errado no servidor</translation>
    </message>
    <message>
        <source>Please try again in a moment.</source>
        <translation>Tente novamente em instantes.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load your playlists</source>
        <translation>Não foi possível carregar suas playlists</translation>
    </message>
    <message>
        <source>Offline mode. Showing your saved playlists from cache.</source>
        <translation>Modo offline. Mostrando suas playlists salvas do cache.</translation>
    </message>
    <message>
        <source>Not available in offline mode.</source>
        <translation>Indisponível no modo offline.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been added to your list.</source>
        <translation>&quot;%1&quot; foi adicionada à sua lista.</translation>
    </message>
    <message>
        <source>Delete playlist</source>
        <translation>Excluir playlist</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?
This will remove the playlist and its local cache.</source>
        <translation>Tem certeza de que deseja excluir &quot;%1&quot;?
Isso removerá a playlist e o cache local dela.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>Falha ao excluir</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Senha parental</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Deleting this playlist&apos;s settings also removes its parental locks.

Enter the parental password to continue.</source>
        <translation>Excluir as configurações desta playlist também remove os bloqueios parentais dela.

Digite a senha parental para continuar.</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Senha incorreta</translation>
    </message>
    <message>
        <source>The password is incorrect. Please try again.</source>
        <translation>A senha está incorreta. Tente novamente.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Unlock playlist</source>
        <translation>Desbloquear playlist</translation>
    </message>
    <message>
        <source>Invalid playlist</source>
        <translation>Playlist inválida</translation>
    </message>
    <message>
        <source>This playlist&apos;s URL is missing the username or password needed to authenticate with the provider.</source>
        <translation>Falta na URL desta playlist o nome de usuário ou a senha necessários para autenticar com o provedor.</translation>
    </message>
    <message>
        <source>Credentials rejected</source>
        <translation>Credenciais recusadas</translation>
    </message>
    <message>
        <source>The provider rejected this playlist&apos;s username and password.

Open the playlist&apos;s edit menu and double-check the credentials, or contact your provider if you believe they should still work.</source>
        <translation>O provedor recusou o nome de usuário e a senha desta playlist.

Abra o menu de edição da playlist e confira as credenciais, ou entre em contato com seu provedor se achar que elas ainda deveriam funcionar.</translation>
    </message>
    <message>
        <source>Subscription expired</source>
        <translation>Assinatura expirada</translation>
    </message>
    <message>
        <source>Your subscription ended on %1.

</source>
        <translation>Sua assinatura terminou em %1.

</translation>
    </message>
    <message>
        <source>Renew with your provider, then come back and try again.</source>
        <translation>Renove com seu provedor e depois volte e tente novamente.</translation>
    </message>
    <message>
        <source>Account banned</source>
        <translation>Conta banida</translation>
    </message>
    <message>
        <source>The provider has permanently banned this account.

Contact your provider to find out why. We can&apos;t open the playlist while the account is in this state.</source>
        <translation>O provedor baniu esta conta permanentemente.

Entre em contato com seu provedor para saber o motivo. Não podemos abrir a playlist enquanto a conta estiver nesse estado.</translation>
    </message>
    <message>
        <source>Account disabled</source>
        <translation>Conta desativada</translation>
    </message>
    <message>
        <source>The provider has temporarily disabled this account.

This usually clears once the provider re-enables it. Try again later, or contact them if it persists.</source>
        <translation>O provedor desativou esta conta temporariamente.

Isso geralmente se resolve quando o provedor a reativa. Tente novamente mais tarde ou entre em contato com ele se o problema persistir.</translation>
    </message>
    <message>
        <source>Account not active</source>
        <translation>Conta inativa</translation>
    </message>
    <message>
        <source>

Provider message: %1</source>
        <translation>

Mensagem do provedor: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach server</source>
        <translation>Não foi possível acessar o servidor</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the server didn&apos;t respond. Check your network and try again.%1</source>
        <translation>Não conseguimos verificar a conta desta playlist porque o servidor não respondeu. Verifique sua rede e tente novamente.%1</translation>
    </message>
    <message>
        <source>You have 1 playlist in total.</source>
        <translation>Você tem 1 playlist no total.</translation>
    </message>
    <message numerus="yes">
        <source>You have %n playlists in total.</source>
        <translation>
            <numerusform>Você tem %n playlist no total.</numerusform>
            <numerusform>Você tem %n playlists no total.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your &lt;span style=&apos;color:%1;&apos;&gt;Playlists&lt;/span&gt;</source>
        <translation>Suas &lt;span style=&apos;color:%1;&apos;&gt;playlists&lt;/span&gt;</translation>
    </message>
    <message>
        <source>This playlist is password-protected.

Enter the password to open &quot;%1&quot;.</source>
        <translation>Esta playlist é protegida por senha.

Digite a senha para abrir &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>This playlist is password-protected.

Enter the password to edit &quot;%1&quot;.</source>
        <translation>Esta playlist é protegida por senha.

Digite a senha para editar &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>This playlist is password-protected.

Enter the password to delete &quot;%1&quot;.</source>
        <translation>Esta playlist é protegida por senha.

Digite a senha para excluir &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The provider returned an unexpected status for this account, so we can&apos;t open the playlist right now.</source>
        <translation>O provedor retornou um status inesperado para esta conta, então não podemos abrir a playlist agora.</translation>
    </message>
    <message>
        <source>The provider returned an unexpected status (&quot;%1&quot;) for this account, so we can&apos;t open the playlist right now.</source>
        <translation>O provedor retornou um status inesperado (&quot;%1&quot;) para esta conta, então não podemos abrir a playlist agora.</translation>
    </message>
    <message>
        <source>The request was cancelled.</source>
        <translation>A solicitação foi cancelada.</translation>
    </message>
    <message>
        <source>Your saved playlists could not be read.</source>
        <translation>Não foi possível ler suas playlists salvas.</translation>
    </message>
    <message>
        <source>Connect to the internet once to download them again.</source>
        <translation>Conecte-se à internet uma vez para baixá-las novamente.</translation>
    </message>
</context>
<context>
    <name>GoogleOAuth</name>
    <message>
        <source>Failed to start local callback listener: %1</source>
        <translation>Falha ao iniciar o receptor local de retorno: %1</translation>
    </message>
    <message>
        <source>Invalid OAuth callback request.</source>
        <translation>Solicitação de retorno OAuth inválida.</translation>
    </message>
    <message>
        <source>OAuth callback missing query parameters.</source>
        <translation>Faltam parâmetros de consulta no retorno OAuth.</translation>
    </message>
    <message>
        <source>Sign-in cancelled</source>
        <translation>Login cancelado</translation>
    </message>
    <message>
        <source>No changes were made. Close this tab and return to Ombrix Player.</source>
        <translation>Nenhuma alteração foi feita. Feche esta aba e volte ao Ombrix Player.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>You&apos;re signed in</source>
        <translation>Você está conectado</translation>
    </message>
    <message>
        <source>Welcome back. You can return to Ombrix Player and continue.</source>
        <translation>Bem-vindo de volta. Você pode voltar ao Ombrix Player e continuar.</translation>
    </message>
    <message>
        <source>Token exchange failed: %1</source>
        <translation>Falha na troca de token: %1</translation>
    </message>
    <message>
        <source>Google did not return an id_token.</source>
        <translation>O Google não retornou um id_token.</translation>
    </message>
    <message>
        <source>State mismatch.</source>
        <translation>A resposta não corresponde à solicitação.</translation>
    </message>
    <message>
        <source>OAuth state mismatch.</source>
        <translation>A resposta de login não corresponde à solicitação (estado OAuth diferente).</translation>
    </message>
    <message>
        <source>Missing authorization code.</source>
        <translation>Código de autorização ausente.</translation>
    </message>
    <message>
        <source>Authorization code missing from callback.</source>
        <translation>O código de autorização não veio na resposta do navegador.</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Your playlists,</source>
        <translation>Suas playlists,</translation>
    </message>
    <message>
        <source>anywhere.</source>
        <translation>em qualquer lugar.</translation>
    </message>
    <message>
        <source>Cloud-stored M3U playlists you can reach from any of your devices. No exports, no re-pasting links.</source>
        <translation>Playlists M3U armazenadas na nuvem que você acessa de qualquer um dos seus dispositivos. Sem exportações, sem colar links de novo.</translation>
    </message>
    <message>
        <source>One cloud, every device</source>
        <translation>Uma nuvem, todos os dispositivos</translation>
    </message>
    <message>
        <source>Save once, sign in anywhere. No re-pasting, no setup.</source>
        <translation>Salve uma vez, entre em qualquer lugar. Sem colar de novo, sem configuração.</translation>
    </message>
    <message>
        <source>Built-in security</source>
        <translation>Segurança integrada</translation>
    </message>
    <message>
        <source>Two-factor auth, OAuth, and active device control.</source>
        <translation>Autenticação em dois fatores, OAuth e controle de dispositivos ativos.</translation>
    </message>
    <message>
        <source>Fast, clean, private</source>
        <translation>Rápido, limpo e privado</translation>
    </message>
    <message>
        <source>No ads, no tracking. Just your playlists.</source>
        <translation>Sem anúncios, sem rastreamento. Apenas suas playlists.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Não tem uma conta?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Cadastre-se</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Entrar com Google</translation>
    </message>
    <message>
        <source>Sign in with Apple</source>
        <translation>Entrar com Apple</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Esqueceu a senha?</translation>
    </message>
    <message>
        <source>Go to homepage</source>
        <translation>Ir para a página inicial</translation>
    </message>
    <message>
        <source>or continue with email</source>
        <translation>ou continue com e-mail</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Endereço de e-mail</translation>
    </message>
    <message>
        <source>you@example.com</source>
        <translation>voce@exemplo.com</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Your password</source>
        <translation>Sua senha</translation>
    </message>
    <message>
        <source>Show / hide password</source>
        <translation>Mostrar / ocultar senha</translation>
    </message>
    <message>
        <source>Email is required.</source>
        <translation>O e-mail é obrigatório.</translation>
    </message>
    <message>
        <source>A valid email is required.</source>
        <translation>Um e-mail válido é obrigatório.</translation>
    </message>
    <message>
        <source>Password is required.</source>
        <translation>A senha é obrigatória.</translation>
    </message>
    <message>
        <source>Password must be at least 6 characters.</source>
        <translation>A senha deve ter pelo menos 6 caracteres.</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>Entrando…</translation>
    </message>
    <message>
        <source>Finish signing in in your browser.</source>
        <translation>Conclua o login no seu navegador.</translation>
    </message>
    <message>
        <source>Connection problem</source>
        <translation>Problema de conexão</translation>
    </message>
    <message>
        <source>Server problem</source>
        <translation>Problema no servidor</translation>
    </message>
    <message>
        <source>Email not verified</source>
        <translation>E-mail não verificado</translation>
    </message>
    <message>
        <source>Apple sign in failed</source>
        <translation>Falha ao entrar com Apple</translation>
    </message>
    <message>
        <source>Google sign in failed</source>
        <translation>Falha ao entrar com Google</translation>
    </message>
    <message>
        <source>Sign in failed</source>
        <translation>Falha ao entrar</translation>
    </message>
</context>
<context>
    <name>QXmlStream</name>
    <message>
        <source>Encountered incorrectly encoded content.</source>
        <translation>Foi encontrado conteúdo codificado incorretamente.</translation>
    </message>
    <message>
        <source>Entity expands to more characters than the entity expansion limit.</source>
        <translation>A entidade se expande para mais caracteres do que o limite de expansão de entidades.</translation>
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
        <translation>Névoa</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Sálvia</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Íris</translation>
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
        <translation>Amanhecer</translation>
    </message>
    <message>
        <source>Gruvbox Light</source>
        <translation>Gruvbox Light</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neve</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>Meia-noite</translation>
    </message>
    <message>
        <source>Fjord</source>
        <translation>Fiorde</translation>
    </message>
    <message>
        <source>Mocha</source>
        <translation>Mocha</translation>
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
        <translation>Atualização crítica necessária</translation>
    </message>
    <message>
        <source>Ombrix Player needs to install a critical update before you can continue.</source>
        <translation>O Ombrix Player precisa instalar uma atualização crítica antes que você possa continuar.</translation>
    </message>
</context>
<context>
    <name>app::PlaylistSession</name>
    <message>
        <source>This playlist is missing a public identifier from the server. Refresh the playlists list and try again.</source>
        <translation>Falta nesta playlist um identificador público do servidor. Atualize a lista de playlists e tente novamente.</translation>
    </message>
    <message>
        <source>Could not open the local cache for this playlist.</source>
        <translation>Não foi possível abrir o cache local desta playlist.</translation>
    </message>
    <message>
        <source>This playlist has no offline content yet.
Connect once to download it, then it will be available offline.</source>
        <translation>Esta playlist ainda não tem conteúdo offline.
Conecte-se uma vez para baixá-lo; depois ele estará disponível offline.</translation>
    </message>
    <message>
        <source>Downloading playlist</source>
        <translation>Baixando playlist</translation>
    </message>
    <message>
        <source>%1 / %2  ·  %3%</source>
        <translation>%1 / %2  ·  %3%</translation>
    </message>
    <message>
        <source>The server returned an empty playlist.</source>
        <translation>O servidor retornou uma playlist vazia.</translation>
    </message>
    <message>
        <source>Parsing playlist</source>
        <translation>Analisando playlist</translation>
    </message>
    <message>
        <source>Parsing %1  ·  0.0s</source>
        <translation>Analisando %1  ·  0.0s</translation>
    </message>
    <message>
        <source>This URL does not appear to be a valid M3U playlist.</source>
        <translation>Esta URL não parece ser uma playlist M3U válida.</translation>
    </message>
    <message>
        <source>Playlist downloaded but contains no entries.</source>
        <translation>A playlist foi baixada, mas não contém entradas.</translation>
    </message>
    <message>
        <source>Couldn&apos;t import the playlist. The cache file may be locked or the disk may be full.</source>
        <translation>Não foi possível importar a playlist. O arquivo de cache pode estar bloqueado ou o disco pode estar cheio.</translation>
    </message>
    <message>
        <source>Finishing up</source>
        <translation>Finalizando</translation>
    </message>
    <message>
        <source>Saving to local cache</source>
        <translation>Salvando no cache local</translation>
    </message>
    <message>
        <source>Couldn&apos;t finish saving this playlist to the cache.</source>
        <translation>Não foi possível concluir o salvamento desta playlist no cache.</translation>
    </message>
    <message>
        <source>This playlist URL is not valid.</source>
        <translation>Esta URL de playlist não é válida.</translation>
    </message>
    <message>
        <source>Connecting to server…</source>
        <translation>Conectando ao servidor…</translation>
    </message>
    <message>
        <source>The server rejected the credentials for this playlist.</source>
        <translation>O servidor recusou as credenciais desta playlist.</translation>
    </message>
    <message>
        <source>Saving %L1 categories</source>
        <translation>Salvando %L1 categorias</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1 categories to the cache.</source>
        <translation>Não foi possível salvar as categorias de %1 no cache.</translation>
    </message>
    <message>
        <source>Loading Live TV</source>
        <translation>Carregando TV ao vivo</translation>
    </message>
    <message>
        <source>GET get_live_categories</source>
        <translation>GET get_live_categories</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>TV ao vivo</translation>
    </message>
    <message>
        <source>Loading channels</source>
        <translation>Carregando canais</translation>
    </message>
    <message>
        <source>GET get_live_streams</source>
        <translation>GET get_live_streams</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Live TV channels to the cache. The cache file may be locked.</source>
        <translation>Não foi possível salvar os canais de TV ao vivo no cache. O arquivo de cache pode estar bloqueado.</translation>
    </message>
    <message>
        <source>Loading Movies</source>
        <translation>Carregando filmes</translation>
    </message>
    <message>
        <source>GET get_vod_categories</source>
        <translation>GET get_vod_categories</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filmes</translation>
    </message>
    <message>
        <source>Loading movies</source>
        <translation>Carregando filmes</translation>
    </message>
    <message>
        <source>GET get_vod_streams</source>
        <translation>GET get_vod_streams</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Movies to the cache. The cache file may be locked.</source>
        <translation>Não foi possível salvar os filmes no cache. O arquivo de cache pode estar bloqueado.</translation>
    </message>
    <message>
        <source>Loading Series</source>
        <translation>Carregando séries</translation>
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
        <translation>Carregando séries</translation>
    </message>
    <message>
        <source>GET get_series</source>
        <translation>GET get_series</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Series to the cache. The cache file may be locked.</source>
        <translation>Não foi possível salvar as séries no cache. O arquivo de cache pode estar bloqueado.</translation>
    </message>
    <message>
        <source>0 / %L1  ·  0%</source>
        <translation>0 / %L1  ·  0%</translation>
    </message>
    <message>
        <source>The server returned an error while syncing.</source>
        <translation>O servidor retornou um erro durante a sincronização.</translation>
    </message>
    <message>
        <source>The playlist address must start with http:// or https://.</source>
        <translation>O endereço da playlist deve começar com http:// ou https://.</translation>
    </message>
    <message>
        <source>The reply to %1 is not a readable list (%2).</source>
        <translation>A resposta a %1 não é uma lista legível (%2).</translation>
    </message>
    <message>
        <source>The operation was cancelled before it finished.</source>
        <translation>A operação foi cancelada antes de terminar.</translation>
    </message>
    <message>
        <source>Unknown failure.</source>
        <translation>Falha desconhecida.</translation>
    </message>
    <message>
        <source>The local cache for this playlist could not be read. Use Reload cache or Delete cache to start a fresh one.</source>
        <translation>Não foi possível ler o cache local desta playlist. Use “Recarregar cache” ou “Excluir cache” para começar um novo.</translation>
    </message>
    <message>
        <source>The playlist download was cut off before the end. Nothing was changed; open the playlist again to retry.</source>
        <translation>O download da playlist foi interrompido antes do fim. Nada foi alterado; abra a playlist novamente para tentar de novo.</translation>
    </message>
    <message numerus="yes">
        <source>The server didn&apos;t respond within %n seconds. Check your connection or try again.</source>
        <translation>
            <numerusform>O servidor não respondeu em %n segundo. Verifique sua conexão ou tente novamente.</numerusform>
            <numerusform>O servidor não respondeu em %n segundos. Verifique sua conexão ou tente novamente.</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading playlist again to confirm it</source>
        <translation>Baixando a playlist de novo para confirmá-la</translation>
    </message>
    <message>
        <source>The playlist download arrived damaged. Nothing was changed; open the playlist again to retry.</source>
        <translation>O download da playlist chegou danificado. Nada foi alterado; abra a playlist novamente para tentar de novo.</translation>
    </message>
    <message>
        <source>The playlist download may have been cut off: two downloads of it differed. Nothing was changed; open the playlist again to retry.</source>
        <translation>O download da playlist pode ter sido interrompido: dois downloads dela foram diferentes. Nada foi alterado; abra a playlist novamente para tentar de novo.</translation>
    </message>
    <message numerus="yes">
        <source>The server went silent for %n seconds while syncing. Check your connection or try again.</source>
        <translation>
            <numerusform>O servidor parou de enviar dados por %n segundo durante a sincronização. Verifique sua conexão ou tente novamente.</numerusform>
            <numerusform>O servidor parou de enviar dados por %n segundos durante a sincronização. Verifique sua conexão ou tente novamente.</numerusform>
        </translation>
    </message>
    <message>
        <source>The server sent the playlist compressed in a form this program cannot read. Nothing was changed; ask your provider for a plain or gzip-compressed playlist.</source>
        <translation>O servidor enviou a playlist em um formato compactado que este programa não consegue ler. Nada foi alterado; peça ao seu provedor uma playlist sem compactação ou compactada com gzip.</translation>
    </message>
    <message>
        <source>The playlist is larger than the allowed %1 once decompressed. Nothing was changed; ask your provider for a smaller playlist, for example one with live channels only.</source>
        <translation>Depois de descompactada, a playlist ultrapassa o tamanho permitido de %1. Nada foi alterado; peça ao seu provedor uma playlist menor, por exemplo só com os canais ao vivo.</translation>
    </message>
    <message>
        <source>The provider refused a second download, which is needed to confirm that the playlist arrived whole. Your stored channels were kept; open the playlist again later and the new list will be confirmed.</source>
        <translation>O provedor recusou um segundo download, necessário para confirmar que a playlist chegou completa. Seus canais salvos foram mantidos; abra a playlist novamente mais tarde e a nova lista será confirmada.</translation>
    </message>
    <message>
        <source>The playlist&apos;s address or type changed, but its stored channels couldn&apos;t be cleared</source>
        <translation>O endereço ou o tipo da playlist mudou, mas não foi possível apagar os canais salvos</translation>
    </message>
    <message>
        <source>The playlist&apos;s address or type changed, but its stored channels couldn&apos;t be cleared. Open the playlist again to retry.</source>
        <translation>O endereço ou o tipo da playlist mudou, mas não foi possível apagar os canais salvos. Abra a playlist novamente para tentar de novo.</translation>
    </message>
    <message>
        <source>%1: the disk is full. Free some disk space, then open the playlist again.</source>
        <translation>%1: o disco está cheio. Libere espaço em disco e abra a playlist novamente.</translation>
    </message>
    <message>
        <source>%1: the cache file is read-only. Make the program&apos;s data folder writable, then open the playlist again.</source>
        <translation>%1: o arquivo de cache é somente leitura. Permita a gravação na pasta de dados do programa e abra a playlist novamente.</translation>
    </message>
    <message>
        <source>%1: the local cache for this playlist is damaged. Use Reload cache or Delete cache to start a fresh one.</source>
        <translation>%1: o cache local desta playlist está danificado. Use “Recarregar cache” ou “Excluir cache” para começar um novo.</translation>
    </message>
    <message>
        <source>%1: the disk reported an error. Check the disk, then open the playlist again.</source>
        <translation>%1: o disco informou um erro. Verifique o disco e abra a playlist novamente.</translation>
    </message>
    <message>
        <source>%1: another task held the cache file for too long. Open the playlist again to retry.</source>
        <translation>%1: outra tarefa ocupou o arquivo de cache por tempo demais. Abra a playlist novamente para tentar de novo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the playlist to the cache</source>
        <translation>Não foi possível salvar a playlist no cache</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1 categories to the cache</source>
        <translation>Não foi possível salvar as categorias de %1 no cache</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Live TV channels to the cache</source>
        <translation>Não foi possível salvar os canais de TV ao vivo no cache</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Movies to the cache</source>
        <translation>Não foi possível salvar os filmes no cache</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Series to the cache</source>
        <translation>Não foi possível salvar as séries no cache</translation>
    </message>
    <message>
        <source>Could not open the local cache for this playlist</source>
        <translation>Não foi possível abrir o cache local desta playlist</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the local cache for writing</source>
        <translation>Não foi possível abrir o cache local para gravação</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the local cache for writing.</source>
        <translation>Não foi possível abrir o cache local para gravação.</translation>
    </message>
    <message>
        <source>the playlist&apos;s saved state</source>
        <translation>o estado salvo da playlist</translation>
    </message>
    <message>
        <source>your favorites</source>
        <translation>seus favoritos</translation>
    </message>
    <message>
        <source>your watch progress</source>
        <translation>seu progresso de exibição</translation>
    </message>
    <message>
        <source>the playlist&apos;s categories</source>
        <translation>as categorias da playlist</translation>
    </message>
    <message>
        <source>the playlist&apos;s groups</source>
        <translation>os grupos da playlist</translation>
    </message>
    <message>
        <source>the stored channels, movies and series</source>
        <translation>os canais, filmes e séries salvos</translation>
    </message>
    <message>
        <source>the stored channels</source>
        <translation>os canais salvos</translation>
    </message>
    <message>
        <source>Part of the local cache for this playlist is damaged: %1. Use Reload cache to start a fresh cache that keeps what can still be read.</source>
        <translation>Parte do cache local desta playlist está danificada: %1. Use “Recarregar cache” para começar um cache novo que mantém o que ainda pode ser lido.</translation>
    </message>
    <message>
        <source>the program guide</source>
        <translation>o guia de programação</translation>
    </message>
</context>
<context>
    <name>app::UpdateDownloader</name>
    <message>
        <source>Could not create the download file (%1).</source>
        <translation>Não foi possível criar o arquivo de download (%1).</translation>
    </message>
    <message>
        <source>The downloaded file is incomplete (%1 of %2 bytes).</source>
        <translation>O arquivo baixado está incompleto (%1 de %2 bytes).</translation>
    </message>
    <message>
        <source>Could not write the download to disk (%1).</source>
        <translation>Não foi possível gravar o download no disco (%1).</translation>
    </message>
    <message>
        <source>The download server responded with HTTP %1.</source>
        <translation>O servidor de download respondeu com HTTP %1.</translation>
    </message>
    <message>
        <source>The download failed (%1).</source>
        <translation>O download falhou (%1).</translation>
    </message>
    <message>
        <source>The downloaded file failed its integrity check.</source>
        <translation>O arquivo baixado não passou na verificação de integridade.</translation>
    </message>
    <message>
        <source>Could not save the installer (%1).</source>
        <translation>Não foi possível salvar o instalador (%1).</translation>
    </message>
</context>
<context>
    <name>guide::EpgWorker</name>
    <message>
        <source>Could not open local cache.</source>
        <translation>Não foi possível abrir o cache local.</translation>
    </message>
    <message>
        <source>Invalid EPG URL.</source>
        <translation>URL de EPG inválida.</translation>
    </message>
    <message>
        <source>Could not update local cache.</source>
        <translation>Não foi possível atualizar o cache local.</translation>
    </message>
    <message>
        <source>Could not process the program guide.</source>
        <translation>Não foi possível processar o guia de programação.</translation>
    </message>
    <message>
        <source>Empty EPG response.</source>
        <translation>Resposta de EPG vazia.</translation>
    </message>
    <message>
        <source>The program guide contains no programmes.</source>
        <translation>O guia de programação não contém programas.</translation>
    </message>
    <message>
        <source>The program guide could not be read completely (%1).</source>
        <translation>Não foi possível ler o guia de programação por completo (%1).</translation>
    </message>
    <message>
        <source>Database transaction failed to start.</source>
        <translation>Não foi possível iniciar a transação do banco de dados.</translation>
    </message>
    <message>
        <source>Meta write failed.</source>
        <translation>Não foi possível salvar o estado do guia.</translation>
    </message>
    <message>
        <source>Empty gzip body.</source>
        <translation>Conteúdo gzip vazio.</translation>
    </message>
    <message>
        <source>Gzip stream truncated.</source>
        <translation>O fluxo gzip está truncado.</translation>
    </message>
    <message>
        <source>Gzip decompression failed: %1</source>
        <translation>Falha na descompactação gzip: %1</translation>
    </message>
    <message>
        <source>The program guide is larger than the allowed %1 once decompressed.</source>
        <translation>Depois de descompactado, o guia de programação excede o tamanho permitido de %1.</translation>
    </message>
    <message>
        <source>The last guide update was interrupted.</source>
        <translation>A última atualização do guia de programação foi interrompida.</translation>
    </message>
    <message>
        <source>The program guide came compressed in a form this program cannot read (%1).</source>
        <translation>O guia de programação chegou compactado em um formato que este programa não consegue ler (%1).</translation>
    </message>
    <message>
        <source>Could not save the program guide: the disk is full. Free some disk space, then try again.</source>
        <translation>Não foi possível salvar o guia de programação: o disco está cheio. Libere espaço em disco e tente novamente.</translation>
    </message>
    <message>
        <source>Could not save the program guide: the cache file is read-only. Make the program&apos;s data folder writable, then try again.</source>
        <translation>Não foi possível salvar o guia de programação: o arquivo de cache é somente leitura. Permita a gravação na pasta de dados do programa e tente novamente.</translation>
    </message>
    <message>
        <source>Could not save the program guide: the local cache for this playlist is damaged. Use Reload cache or Delete cache to start a fresh one.</source>
        <translation>Não foi possível salvar o guia de programação: o cache local desta playlist está danificado. Use “Recarregar cache” ou “Excluir cache” para começar um novo.</translation>
    </message>
    <message>
        <source>Could not save the program guide: the disk reported an error. Check the disk, then try again.</source>
        <translation>Não foi possível salvar o guia de programação: o disco informou um erro. Verifique o disco e tente novamente.</translation>
    </message>
    <message>
        <source>Could not save the program guide: another task held the cache file for too long.</source>
        <translation>Não foi possível salvar o guia de programação: outra tarefa ocupou o arquivo de cache por tempo demais.</translation>
    </message>
</context>
<context>
    <name>human</name>
    <message>
        <source>Bad request format (HTTP 400). The server didn&apos;t understand the request.</source>
        <translation>Formato de solicitação inválido (HTTP 400). O servidor não entendeu a solicitação.</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP 401). Check your username and password.</source>
        <translation>Falha na autenticação (HTTP 401). Verifique seu nome de usuário e senha.</translation>
    </message>
    <message>
        <source>Payment required (HTTP 402). Your subscription may be inactive.</source>
        <translation>Pagamento necessário (HTTP 402). Sua assinatura pode estar inativa.</translation>
    </message>
    <message>
        <source>Access denied (HTTP 403). Your account may be expired or your IP may be blocked.</source>
        <translation>Acesso negado (HTTP 403). Sua conta pode ter expirado ou seu IP pode estar bloqueado.</translation>
    </message>
    <message>
        <source>The playlist URL was not found on the server (HTTP 404).</source>
        <translation>A URL da playlist não foi encontrada no servidor (HTTP 404).</translation>
    </message>
    <message>
        <source>The server doesn&apos;t allow this method (HTTP 405).</source>
        <translation>O servidor não permite este método (HTTP 405).</translation>
    </message>
    <message>
        <source>The server can&apos;t return the playlist in a usable format (HTTP 406).</source>
        <translation>O servidor não consegue retornar a playlist em um formato utilizável (HTTP 406).</translation>
    </message>
    <message>
        <source>Proxy authentication required (HTTP 407).</source>
        <translation>Autenticação de proxy necessária (HTTP 407).</translation>
    </message>
    <message>
        <source>The server timed out waiting for the request (HTTP 408).</source>
        <translation>O servidor esgotou o tempo de espera pela solicitação (HTTP 408).</translation>
    </message>
    <message>
        <source>Request conflicts with the server&apos;s state (HTTP 409).</source>
        <translation>A solicitação entra em conflito com o estado do servidor (HTTP 409).</translation>
    </message>
    <message>
        <source>The playlist is permanently gone from the server (HTTP 410).</source>
        <translation>A playlist foi removida permanentemente do servidor (HTTP 410).</translation>
    </message>
    <message>
        <source>The server requires a content length (HTTP 411).</source>
        <translation>O servidor exige um tamanho de conteúdo (HTTP 411).</translation>
    </message>
    <message>
        <source>A precondition failed (HTTP 412).</source>
        <translation>Uma pré-condição falhou (HTTP 412).</translation>
    </message>
    <message>
        <source>Request is too large (HTTP 413).</source>
        <translation>A solicitação é grande demais (HTTP 413).</translation>
    </message>
    <message>
        <source>Request URL is too long (HTTP 414).</source>
        <translation>A URL da solicitação é longa demais (HTTP 414).</translation>
    </message>
    <message>
        <source>Unsupported content type (HTTP 415).</source>
        <translation>Tipo de conteúdo não suportado (HTTP 415).</translation>
    </message>
    <message>
        <source>Requested range can&apos;t be satisfied (HTTP 416).</source>
        <translation>O intervalo solicitado não pode ser atendido (HTTP 416).</translation>
    </message>
    <message>
        <source>The server couldn&apos;t meet the request&apos;s expectations (HTTP 417).</source>
        <translation>O servidor não conseguiu atender às expectativas da solicitação (HTTP 417).</translation>
    </message>
    <message>
        <source>The request was sent to the wrong server (HTTP 421).</source>
        <translation>A solicitação foi enviada ao servidor errado (HTTP 421).</translation>
    </message>
    <message>
        <source>The server understood the request but can&apos;t process it (HTTP 422).</source>
        <translation>O servidor entendeu a solicitação, mas não consegue processá-la (HTTP 422).</translation>
    </message>
    <message>
        <source>The resource is locked (HTTP 423).</source>
        <translation>O recurso está bloqueado (HTTP 423).</translation>
    </message>
    <message>
        <source>The server won&apos;t process an early request (HTTP 425).</source>
        <translation>O servidor não processará uma solicitação antecipada (HTTP 425).</translation>
    </message>
    <message>
        <source>The server requires an upgraded protocol (HTTP 426).</source>
        <translation>O servidor exige uma versão atualizada do protocolo (HTTP 426).</translation>
    </message>
    <message>
        <source>The server requires a precondition (HTTP 428).</source>
        <translation>O servidor exige uma pré-condição (HTTP 428).</translation>
    </message>
    <message>
        <source>Too many requests. Wait a moment and try again (HTTP 429).</source>
        <translation>Solicitações demais. Aguarde um momento e tente novamente (HTTP 429).</translation>
    </message>
    <message>
        <source>Request headers are too large (HTTP 431).</source>
        <translation>Os cabeçalhos da solicitação são grandes demais (HTTP 431).</translation>
    </message>
    <message>
        <source>The content is legally unavailable (HTTP 451).</source>
        <translation>O conteúdo está indisponível por motivos legais (HTTP 451).</translation>
    </message>
    <message>
        <source>The server crashed while processing the request (HTTP 500). Try again later.</source>
        <translation>O servidor travou ao processar a solicitação (HTTP 500). Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>The server doesn&apos;t support this operation (HTTP 501).</source>
        <translation>O servidor não suporta esta operação (HTTP 501).</translation>
    </message>
    <message>
        <source>Bad gateway. The server got a bad response from upstream (HTTP 502).</source>
        <translation>Gateway inválido. O servidor recebeu uma resposta inválida do servidor upstream (HTTP 502).</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable (HTTP 503). Try again later.</source>
        <translation>O servidor está temporariamente indisponível (HTTP 503). Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Gateway timed out (HTTP 504). Try again later.</source>
        <translation>Tempo limite do gateway esgotado (HTTP 504). Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>HTTP version not supported by the server (HTTP 505).</source>
        <translation>Versão do HTTP não suportada pelo servidor (HTTP 505).</translation>
    </message>
    <message>
        <source>The server has a variant negotiation loop (HTTP 506).</source>
        <translation>O servidor tem um loop de negociação de variantes (HTTP 506).</translation>
    </message>
    <message>
        <source>The server is out of storage (HTTP 507).</source>
        <translation>O servidor está sem espaço de armazenamento (HTTP 507).</translation>
    </message>
    <message>
        <source>The server detected a request loop (HTTP 508).</source>
        <translation>O servidor detectou um loop de solicitações (HTTP 508).</translation>
    </message>
    <message>
        <source>The server requires further request extensions (HTTP 510).</source>
        <translation>O servidor exige extensões adicionais na solicitação (HTTP 510).</translation>
    </message>
    <message>
        <source>Network authentication required (HTTP 511).</source>
        <translation>Autenticação de rede necessária (HTTP 511).</translation>
    </message>
    <message>
        <source>The server rejected the request (HTTP %1).</source>
        <translation>O servidor recusou a solicitação (HTTP %1).</translation>
    </message>
    <message>
        <source>Server error (HTTP %1). Try again later.</source>
        <translation>Erro no servidor (HTTP %1). Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Unexpected HTTP response: %1</source>
        <translation>Resposta HTTP inesperada: %1</translation>
    </message>
    <message>
        <source>Network request failed.</source>
        <translation>A solicitação de rede falhou.</translation>
    </message>
    <message>
        <source>The server returned an unexpected response.</source>
        <translation>O servidor retornou uma resposta inesperada.</translation>
    </message>
    <message>
        <source>The server refused the connection. It may be down or blocking your IP.</source>
        <translation>O servidor recusou a conexão. Ele pode estar fora do ar ou bloqueando seu IP.</translation>
    </message>
    <message>
        <source>The server closed the connection before the response was complete.</source>
        <translation>O servidor fechou a conexão antes de a resposta terminar.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find the server. The URL may be wrong or you may be offline.</source>
        <translation>Não foi possível encontrar o servidor. A URL pode estar errada ou você pode estar offline.</translation>
    </message>
    <message>
        <source>Secure (HTTPS) connection failed. The certificate may be invalid or expired.</source>
        <translation>Falha na conexão segura (HTTPS). O certificado pode ser inválido ou ter expirado.</translation>
    </message>
    <message>
        <source>Your network connection is failing.</source>
        <translation>Sua conexão de rede está falhando.</translation>
    </message>
    <message>
        <source>Background network requests are not allowed.</source>
        <translation>Solicitações de rede em segundo plano não são permitidas.</translation>
    </message>
    <message>
        <source>The server redirected too many times.</source>
        <translation>O servidor redirecionou vezes demais.</translation>
    </message>
    <message>
        <source>The server redirected from HTTPS to HTTP, which is not allowed.</source>
        <translation>O servidor redirecionou de HTTPS para HTTP, o que não é permitido.</translation>
    </message>
    <message>
        <source>An unknown network error occurred.</source>
        <translation>Ocorreu um erro de rede desconhecido.</translation>
    </message>
    <message>
        <source>Proxy server error. Check your proxy settings.</source>
        <translation>Erro no servidor proxy. Verifique suas configurações de proxy.</translation>
    </message>
    <message>
        <source>The requested operation isn&apos;t permitted on this content.</source>
        <translation>A operação solicitada não é permitida neste conteúdo.</translation>
    </message>
    <message>
        <source>The server asked us to resend the request, which can&apos;t be done safely.</source>
        <translation>O servidor pediu para reenviar a solicitação, o que não pode ser feito com segurança.</translation>
    </message>
    <message>
        <source>Protocol error. The server&apos;s response is malformed.</source>
        <translation>Erro de protocolo. A resposta do servidor está malformada.</translation>
    </message>
    <message>
        <source>Download timed out. The server stopped responding.</source>
        <translation>Tempo limite do download esgotado. O servidor parou de responder.</translation>
    </message>
    <message>
        <source>Download timed out. The server didn&apos;t respond within 1 second.</source>
        <translation>Tempo limite do download esgotado. O servidor não respondeu em 1 segundo.</translation>
    </message>
    <message numerus="yes">
        <source>Download timed out. The server didn&apos;t respond within %n seconds.</source>
        <translation>
            <numerusform>Tempo limite do download esgotado. O servidor não respondeu em %n segundo.</numerusform>
            <numerusform>Tempo limite do download esgotado. O servidor não respondeu em %n segundos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>net</name>
    <message>
        <source>The download is larger than the allowed %1.</source>
        <translation>O download é maior do que o limite permitido de %1.</translation>
    </message>
    <message numerus="yes">
        <source>The download did not finish within the allowed %n seconds.</source>
        <translation>
            <numerusform>O download não terminou dentro do limite de %n segundo.</numerusform>
            <numerusform>O download não terminou dentro do limite de %n segundos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The download was too slow: less than %1 arrived in %n seconds.</source>
        <translation>
            <numerusform>O download estava lento demais: chegaram menos de %1 em %n segundo.</numerusform>
            <numerusform>O download estava lento demais: chegaram menos de %1 em %n segundos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>net::SpeedTest</name>
    <message>
        <source>Couldn&apos;t reach the speed test server.</source>
        <translation>Não foi possível acessar o servidor do teste de velocidade.</translation>
    </message>
    <message>
        <source>The speed test connection dropped.</source>
        <translation>A conexão do teste de velocidade caiu.</translation>
    </message>
</context>
<context>
    <name>oauthloopback</name>
    <message>
        <source>Bad Request</source>
        <translation>Solicitação inválida</translation>
    </message>
    <message>
        <source>Missing query parameters</source>
        <translation>Parâmetros da solicitação ausentes</translation>
    </message>
</context>
<context>
    <name>player::CastOverlay</name>
    <message>
        <source>Still searching. Make sure your TV and this device are on the same network.</source>
        <translation>Ainda procurando. Verifique se a sua TV e este dispositivo estão na mesma rede.</translation>
    </message>
    <message>
        <source>Searching for cast devices...</source>
        <translation>Procurando dispositivos de transmissão...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Cast to TV</source>
        <translation>Transmitir para a TV</translation>
    </message>
</context>
<context>
    <name>player::EpisodePickerOverlay</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Previous season</source>
        <translation>Temporada anterior</translation>
    </message>
    <message>
        <source>Next season</source>
        <translation>Próxima temporada</translation>
    </message>
    <message>
        <source>Browse seasons</source>
        <translation>Navegar pelas temporadas</translation>
    </message>
    <message>
        <source>Seasons</source>
        <translation>Temporadas</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Episódios</translation>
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
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Pre</source>
        <comment>equalizer column of the preamplifier gain; as short as possible</comment>
        <translation>Pré</translation>
    </message>
</context>
<context>
    <name>player::MultiScreenWindow</name>
    <message>
        <source>Multi Screen</source>
        <translation>Multitela</translation>
    </message>
    <message>
        <source>No Streams Yet</source>
        <translation>Nenhum stream ainda</translation>
    </message>
    <message numerus="yes">
        <source>Right-click a live channel and choose Play in Multi Screen. Up to %n streams can play at once.</source>
        <translation>
            <numerusform>Clique com o botão direito em um canal ao vivo e escolha Reproduzir em Multitela. Até %n stream pode ser reproduzido ao mesmo tempo.</numerusform>
            <numerusform>Clique com o botão direito em um canal ao vivo e escolha Reproduzir em Multitela. Até %n streams podem ser reproduzidos ao mesmo tempo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>player::PipPlaceholder</name>
    <message>
        <source>Playing in picture-in-picture</source>
        <translation>Reproduzindo em picture-in-picture</translation>
    </message>
</context>
<context>
    <name>player::PipWindow</name>
    <message>
        <source>Picture in Picture</source>
        <translation>Picture-in-picture</translation>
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
        <translation>Fechar player</translation>
    </message>
    <message>
        <source>Episode %1</source>
        <translation>Episódio %1</translation>
    </message>
    <message>
        <source>Next episode %1</source>
        <translation>Próximo episódio %1</translation>
    </message>
    <message>
        <source>Next episode</source>
        <translation>Próximo episódio</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Could not play stream</source>
        <translation>Não foi possível reproduzir o stream</translation>
    </message>
    <message>
        <source>Stream did not start</source>
        <translation>O stream não iniciou</translation>
    </message>
    <message>
        <source>Timed out waiting for the stream</source>
        <translation>Tempo esgotado aguardando o stream</translation>
    </message>
    <message>
        <source>The live source closed the connection.</source>
        <translation>A fonte ao vivo fechou a conexão.</translation>
    </message>
    <message>
        <source>Casting unavailable</source>
        <translation>Transmissão indisponível</translation>
    </message>
    <message>
        <source>Chromecast is turned off on the VLC 4.0 engine because that build is not yet stable. This is a VLC limitation, not the app. Switch to VLC 3.0 in Settings; VLC 4.0 support will return with its stable release.</source>
        <translation>O Chromecast está desativado no mecanismo VLC 4.0 porque essa versão ainda não é estável. Esta é uma limitação do VLC, não do aplicativo. Mude para o VLC 3.0 em Configurações; o suporte ao VLC 4.0 voltará com a versão estável.</translation>
    </message>
    <message>
        <source>Chromecast is not available on the VLC 2.x engine. Switch to the VLC 3.0 engine in Settings to cast.</source>
        <translation>O Chromecast não está disponível no mecanismo VLC 2.x. Mude para o mecanismo VLC 3.0 em Configurações para transmitir.</translation>
    </message>
    <message>
        <source>Casting is off</source>
        <translation>A transmissão está desativada</translation>
    </message>
    <message>
        <source>Turn on Chromecast in Settings, then restart the app.</source>
        <translation>Ative o Chromecast em Configurações e reinicie o aplicativo.</translation>
    </message>
    <message>
        <source>Start playback first</source>
        <translation>Inicie a reprodução primeiro</translation>
    </message>
    <message>
        <source>Casting sends what you&apos;re watching to your TV. Open a channel or video first, then cast it. Devices on your network are discovered once playback starts.</source>
        <translation>A transmissão envia o que você está assistindo para a sua TV. Abra um canal ou vídeo primeiro e depois transmita. Os dispositivos da sua rede são detectados quando a reprodução começa.</translation>
    </message>
    <message>
        <source>Casting to %1</source>
        <translation>Transmitindo para %1</translation>
    </message>
    <message>
        <source>Casting failed</source>
        <translation>Falha na transmissão</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the device. Back to local playback.</source>
        <translation>Não foi possível acessar o dispositivo. Voltando à reprodução local.</translation>
    </message>
    <message>
        <source>The stream ended without any picture or sound. It may be damaged or in a format that cannot be played. Try again later or ask your provider.</source>
        <translation>O stream terminou sem imagem nem som. Ele pode estar danificado ou em um formato que não pode ser reproduzido. Tente novamente mais tarde ou fale com seu provedor.</translation>
    </message>
    <message>
        <source>Stream stopped early</source>
        <translation>O stream parou antes do fim</translation>
    </message>
    <message>
        <source>The stream stopped at %1 of %2, before its end. The connection may have dropped or the file may be incomplete. Try again to continue watching.</source>
        <translation>O stream parou em %1 de %2, antes do fim. A conexão pode ter caído ou o arquivo pode estar incompleto. Tente novamente para continuar assistindo.</translation>
    </message>
    <message>
        <source>The stream stopped before it reached %1 of %2. The connection may have dropped or the file may be incomplete. Try again to continue watching.</source>
        <translation>O stream parou antes de chegar a %1 de %2. A conexão pode ter caído ou o arquivo pode estar incompleto. Tente novamente para continuar assistindo.</translation>
    </message>
    <message>
        <source>Can&apos;t continue where you left off</source>
        <translation>Não é possível continuar de onde você parou</translation>
    </message>
    <message>
        <source>This stream cannot jump to %1, so it plays from the start. Your place is kept.</source>
        <translation>Este stream não consegue pular para %1, então é reproduzido desde o início. Sua posição fica guardada.</translation>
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
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Velocidade de reprodução</translation>
    </message>
    <message>
        <source>Track delay</source>
        <translation>Atraso da faixa</translation>
    </message>
    <message>
        <source>Video settings</source>
        <translation>Configurações de vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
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
        <translation>Reproduzir / Pausar</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>Faixas de áudio</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Nenhuma faixa de áudio</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Legendas</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Sem legendas</translation>
    </message>
    <message>
        <source>Exit picture in picture</source>
        <translation>Sair do picture-in-picture</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation>Picture-in-picture</translation>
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
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Ativar / desativar som</translation>
    </message>
    <message>
        <source>Cast to device</source>
        <translation>Transmitir para dispositivo</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Velocidade de reprodução</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Informações do stream</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Episódios</translation>
    </message>
    <message>
        <source>Channel list</source>
        <translation>Lista de canais</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Alternar tela cheia</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>Voltar ao vivo</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
</context>
<context>
    <name>player::PlayerEndedOverlay</name>
    <message>
        <source>Finished</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Would you like to watch it again?</source>
        <translation>Deseja assistir novamente?</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Assistir de novo</translation>
    </message>
</context>
<context>
    <name>player::PlayerTrackOverlay</name>
    <message>
        <source>Tracks</source>
        <translation>Faixas</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Nenhuma faixa de áudio</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Sem legendas</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Legendas</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Faixa %1</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desativar</translation>
    </message>
</context>
<context>
    <name>player::ResumeOverlay</name>
    <message>
        <source>Continue watching?</source>
        <translation>Continuar assistindo?</translation>
    </message>
    <message>
        <source>Continue · %1</source>
        <translation>Continuar · %1</translation>
    </message>
    <message>
        <source>You left off at %1.</source>
        <translation>Você parou em %1.</translation>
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
        <translation>%1 corromp. · %2 descont.</translation>
    </message>
    <message>
        <source>v %1 / a %2</source>
        <translation>v %1 / a %2</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Ao vivo</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Filme</translation>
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
        <translation>Abrindo</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Reproduzindo</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>Carregando buffer</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Ocioso</translation>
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
        <translation>%1 canais</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Informações do stream</translation>
    </message>
    <message>
        <source>SOURCE URL</source>
        <translation>URL DE ORIGEM</translation>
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
        <translation>Resolução</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Proporção</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Taxa de quadros</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Codec de vídeo</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Codec de áudio</translation>
    </message>
    <message>
        <source>Channels</source>
        <comment>audio channels of the stream</comment>
        <translation>Canais</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Taxa de amostragem</translation>
    </message>
    <message>
        <source>Input bitrate</source>
        <translation>Taxa de bits de entrada</translation>
    </message>
    <message>
        <source>Demux bitrate</source>
        <translation>Taxa de bits do demux</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>Buffer</translation>
    </message>
    <message>
        <source>Dropped frames</source>
        <translation>Quadros descartados</translation>
    </message>
    <message>
        <source>Displayed frames</source>
        <translation>Quadros exibidos</translation>
    </message>
    <message>
        <source>Lost audio buffers</source>
        <translation>Buffers de áudio perdidos</translation>
    </message>
    <message>
        <source>Stream health</source>
        <translation>Saúde do stream</translation>
    </message>
    <message>
        <source>Decoded</source>
        <translation>Decodificado</translation>
    </message>
    <message>
        <source>Data read</source>
        <translation>Dados lidos</translation>
    </message>
</context>
<context>
    <name>player::VideoSettingsOverlay</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvo</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>Save to playlist</source>
        <translation>Salvar na playlist</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Proporção</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Desentrelaçar</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Equalizador</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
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
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gama</translation>
    </message>
</context>
<context>
    <name>player::VlcController</name>
    <message>
        <source>Could not load libvlc from %1</source>
        <translation>Não foi possível carregar a libvlc de %1</translation>
    </message>
    <message>
        <source>libvlc_new returned null</source>
        <translation>libvlc_new retornou null</translation>
    </message>
    <message>
        <source>libvlc_media_player_new returned null</source>
        <translation>libvlc_media_player_new retornou null</translation>
    </message>
    <message>
        <source>VLC playback error</source>
        <translation>Erro de reprodução do VLC</translation>
    </message>
</context>
<context>
    <name>playlist</name>
    <message>
        <source>Not a valid M3U playlist (no #EXTM3U or entries)</source>
        <translation>Não é uma playlist M3U válida (sem #EXTM3U nem entradas)</translation>
    </message>
    <message>
        <source>Cannot open file: %1</source>
        <translation>Não é possível abrir o arquivo: %1</translation>
    </message>
</context>
<context>
    <name>storage</name>
    <message>
        <source>Uncategorized</source>
        <translation>Sem categoria</translation>
    </message>
</context>
<context>
    <name>storage::SyncWorker</name>
    <message>
        <source>Clearing old cache</source>
        <translation>Limpando cache antigo</translation>
    </message>
    <message>
        <source>Saving categories</source>
        <translation>Salvando categorias</translation>
    </message>
    <message>
        <source>Saving channels</source>
        <translation>Salvando canais</translation>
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
        <translation>Açafrão</translation>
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
        <translation>Roxo</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Índigo</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Carmesim</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa-choque</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fúcsia</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde-azulado</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Céu</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Âmbar</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>Ardósia</translation>
    </message>
</context>
<context>
    <name>xui::AccountView</name>
    <message>
        <source>General info</source>
        <translation>Informações gerais</translation>
    </message>
    <message>
        <source>EPG settings</source>
        <translation>Configurações de EPG</translation>
    </message>
    <message>
        <source>Playlist settings</source>
        <translation>Configurações da playlist</translation>
    </message>
    <message>
        <source>Player settings</source>
        <translation>Configurações do player</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Conexões</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorias</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personalizar</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Aguarde...</translation>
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
        <translation>Sua playlist está sendo atualizada</translation>
    </message>
</context>
<context>
    <name>xui::CategoryBrowserView</name>
    <message>
        <source>Live</source>
        <translation>Ao vivo</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filmes</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canais</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Search in category</source>
        <translation>Pesquisar na categoria</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Todos os canais</translation>
    </message>
    <message>
        <source>All Movies</source>
        <translation>Todos os filmes</translation>
    </message>
    <message>
        <source>All Series</source>
        <translation>Todas as séries</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Senha incorreta</translation>
    </message>
    <message>
        <source>Lock category</source>
        <translation>Bloquear categoria</translation>
    </message>
    <message>
        <source>Unlock category</source>
        <translation>Desbloquear categoria</translation>
    </message>
    <message>
        <source>Hide category</source>
        <translation>Ocultar categoria</translation>
    </message>
    <message>
        <source>Parental password required</source>
        <translation>Senha parental necessária</translation>
    </message>
    <message>
        <source>Set a parental password in Settings, under Parental control, before locking categories.</source>
        <translation>Defina uma senha parental em Configurações, em Controle parental, antes de bloquear categorias.</translation>
    </message>
    <message numerus="yes">
        <source>Search in %Ln categories</source>
        <translation>
            <numerusform>Pesquisar em %Ln categoria</numerusform>
            <numerusform>Pesquisar em %Ln categorias</numerusform>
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
        <translation>Matiz (graus)</translation>
    </message>
    <message>
        <source>S</source>
        <comment>saturation</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>Saturation (%)</source>
        <translation>Saturação (%)</translation>
    </message>
    <message>
        <source>B</source>
        <comment>brightness</comment>
        <translation>B</translation>
    </message>
    <message>
        <source>Brightness (%)</source>
        <translation>Brilho (%)</translation>
    </message>
    <message>
        <source>R</source>
        <comment>red</comment>
        <translation>R</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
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
        <translation>Azul</translation>
    </message>
</context>
<context>
    <name>xui::ColorPickerField</name>
    <message>
        <source>Pick a color</source>
        <translation>Escolher uma cor</translation>
    </message>
</context>
<context>
    <name>xui::ConnectionsPanel</name>
    <message>
        <source>from playlist URL (HTTPS)</source>
        <translation>da URL da playlist (HTTPS)</translation>
    </message>
    <message>
        <source>from playlist URL</source>
        <translation>da URL da playlist</translation>
    </message>
    <message>
        <source>from server</source>
        <translation>do servidor</translation>
    </message>
    <message>
        <source>from server (HTTPS)</source>
        <translation>do servidor (HTTPS)</translation>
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
        <translation>Compatibilidade</translation>
    </message>
    <message>
        <source>Playlist API</source>
        <translation>API da playlist</translation>
    </message>
    <message>
        <source>Sent when this app contacts your provider, including the playlist download and API calls.</source>
        <translation>Enviado quando este aplicativo contata seu provedor, incluindo o download da playlist e as chamadas de API.</translation>
    </message>
    <message>
        <source>HTTP User-Agent header sent when downloading the playlist and making API calls (live URLs, auth, catalog). Some providers block unknown agents; leave empty to use the app default.</source>
        <translation>Cabeçalho HTTP User-Agent enviado ao baixar a playlist e fazer chamadas de API (URLs ao vivo, autenticação, catálogo). Alguns provedores bloqueiam agentes desconhecidos; deixe em branco para usar o padrão do aplicativo.</translation>
    </message>
    <message>
        <source>Give up on a playlist or API request if no data arrives in time.</source>
        <translation>Desistir de uma solicitação de playlist ou de API se nenhum dado chegar a tempo.</translation>
    </message>
    <message>
        <source>How long to wait for the first byte from a playlist or API request before treating it as failed. Increase on slow networks; zero uses the built-in default.</source>
        <translation>Quanto tempo aguardar pelo primeiro byte de uma solicitação de playlist ou de API antes de considerá-la como falha. Aumente em redes lentas; zero usa o padrão interno.</translation>
    </message>
    <message>
        <source>EPG</source>
        <translation>EPG</translation>
    </message>
    <message>
        <source>Sent when downloading the program guide for this playlist.</source>
        <translation>Enviado ao baixar o guia de programação desta playlist.</translation>
    </message>
    <message>
        <source>User-Agent for program guide downloads. Only some external XMLTV hosts check this header.</source>
        <translation>User-Agent para downloads do guia de programação. Apenas alguns hosts XMLTV externos verificam este cabeçalho.</translation>
    </message>
    <message>
        <source>Give up on a guide download if it stalls without data.</source>
        <translation>Desistir de um download do guia se ele travar sem dados.</translation>
    </message>
    <message>
        <source>Same limit for guide downloads, which can be large and slow on busy providers.</source>
        <translation>O mesmo limite para downloads do guia, que podem ser grandes e lentos em provedores sobrecarregados.</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Sent when fetching channel logos and poster artwork.</source>
        <translation>Enviado ao buscar logotipos de canais e pôsteres.</translation>
    </message>
    <message>
        <source>User-Agent for poster and channel logo requests. Useful when a CDN rejects the default agent.</source>
        <translation>User-Agent para solicitações de pôsteres e logotipos de canais. Útil quando uma CDN recusa o agente padrão.</translation>
    </message>
    <message>
        <source>Give up on an artwork download if it stalls without data.</source>
        <translation>Desistir de um download de imagem se ele travar sem dados.</translation>
    </message>
    <message>
        <source>Same limit for artwork downloads. Lower values fail faster on dead image links.</source>
        <translation>O mesmo limite para downloads de imagens. Valores menores falham mais rápido em links de imagem quebrados.</translation>
    </message>
    <message>
        <source>Endpoint the player connects to when streaming. The host you entered and the one the API reports can differ, in which case both are valid choices.</source>
        <translation>Endpoint ao qual o player se conecta durante o streaming. O host que você digitou e o informado pela API podem ser diferentes; nesse caso, ambos são opções válidas.</translation>
    </message>
    <message>
        <source>MPEG-TS and HLS use the standard /live/ path with the matching extension. Compatibility drops /live/ and the extension, useful when an ISP blocks the /live/ route.</source>
        <translation>MPEG-TS e HLS usam o caminho padrão /live/ com a extensão correspondente. Compatibilidade remove o /live/ e a extensão, útil quando um provedor de internet bloqueia a rota /live/.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Redefinir estes campos para os padrões; depois clique em Salvar para aplicar</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Alterações pendentes · clique em Salvar para aplicar</translation>
    </message>
    <message>
        <source>Default · %1 s</source>
        <translation>Padrão · %1 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Live streaming</source>
        <translation>Streaming ao vivo</translation>
    </message>
    <message>
        <source>User agents</source>
        <translation>User agents</translation>
    </message>
    <message>
        <source>Connection timeouts</source>
        <translation>Tempos limite de conexão</translation>
    </message>
    <message>
        <source>Stream host</source>
        <translation>Host do stream</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Mostrar informações</translation>
    </message>
    <message>
        <source>Some providers expose a different host for streams than the API server you logged into. Pick the endpoint that actually plays for you. Changing host only affects live streams, not catalog sync.</source>
        <translation>Alguns provedores usam para os streams um host diferente do servidor de API em que você entrou. Escolha o endpoint que realmente funciona para você. Mudar o host afeta apenas os streams ao vivo, não a sincronização do catálogo.</translation>
    </message>
    <message>
        <source>Stream format</source>
        <translation>Formato do stream</translation>
    </message>
    <message>
        <source>Leave empty to use the default.</source>
        <translation>Deixe em branco para usar o padrão.</translation>
    </message>
    <message>
        <source>(no endpoint available)</source>
        <translation>(nenhum endpoint disponível)</translation>
    </message>
    <message>
        <source>Could not save: the settings file cannot be written.</source>
        <translation>Não foi possível salvar: o arquivo de configurações não pode ser gravado.</translation>
    </message>
</context>
<context>
    <name>xui::CustomizePanel</name>
    <message>
        <source>Search result limit</source>
        <translation>Limite de resultados da pesquisa</translation>
    </message>
    <message>
        <source>How many matches each category shows for a search.</source>
        <translation>Quantos resultados cada categoria mostra em uma pesquisa.</translation>
    </message>
    <message>
        <source>Caps how many results appear per category (Live, Movies, Series) when you search. Higher values or Unlimited can slow searches on very large playlists. Takes effect on your next search.</source>
        <translation>Limita quantos resultados aparecem por categoria (Ao vivo, Filmes, Séries) quando você pesquisa. Valores maiores ou Ilimitado podem deixar as pesquisas lentas em playlists muito grandes. Vale a partir da sua próxima pesquisa.</translation>
    </message>
    <message>
        <source>Confirm before closing the player</source>
        <translation>Confirmar antes de fechar o player</translation>
    </message>
    <message>
        <source>Ask before stopping a stream you are watching.</source>
        <translation>Perguntar antes de parar um stream que você está assistindo.</translation>
    </message>
    <message>
        <source>When on, closing a movie or series while it is playing asks for confirmation first. Turn it off to close right away.</source>
        <translation>Quando ativado, fechar um filme ou série durante a reprodução pede confirmação antes. Desative para fechar imediatamente.</translation>
    </message>
    <message>
        <source>Auto play next episode</source>
        <translation>Reproduzir o próximo episódio automaticamente</translation>
    </message>
    <message>
        <source>Jump to the next episode automatically as the current one ends.</source>
        <translation>Passar automaticamente para o próximo episódio quando o atual terminar.</translation>
    </message>
    <message>
        <source>When on, the next episode starts on its own shortly before the current one finishes. Applies to series, not movies or live.</source>
        <translation>Quando ativado, o próximo episódio começa sozinho pouco antes de o atual terminar. Vale para séries, não para filmes nem canais ao vivo.</translation>
    </message>
    <message>
        <source>Switch before the end</source>
        <translation>Trocar antes do fim</translation>
    </message>
    <message>
        <source>How many seconds before the end the next episode takes over.</source>
        <translation>Quantos segundos antes do fim o próximo episódio assume.</translation>
    </message>
    <message>
        <source>The next episode takes over this many seconds before the current one ends, so there is no gap between them.</source>
        <translation>O próximo episódio assume essa quantidade de segundos antes de o atual terminar, para que não haja intervalo entre eles.</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Mostrar informações</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Redefinir estes campos para os padrões; depois clique em Salvar para aplicar</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Alterações pendentes · clique em Salvar para aplicar</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisa</translation>
    </message>
    <message>
        <source>Dialogs</source>
        <translation>Diálogos</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reprodução</translation>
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
        <translation>Não foi possível salvar: o arquivo de configurações não pode ser gravado.</translation>
    </message>
</context>
<context>
    <name>xui::DetailMovieInfoPanel</name>
    <message>
        <source>Cast: %1</source>
        <translation>Elenco: %1</translation>
    </message>
    <message>
        <source>Director: %1</source>
        <translation>Direção: %1</translation>
    </message>
</context>
<context>
    <name>xui::DetailPage</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>Fechar player</translation>
    </message>
    <message>
        <source>This will stop the stream you&apos;re watching. Are you sure?</source>
        <translation>Isso vai parar o stream que você está assistindo. Tem certeza?</translation>
    </message>
    <message>
        <source>Keep watching</source>
        <translation>Continuar assistindo</translation>
    </message>
    <message>
        <source>Sleep timer · stops in %1</source>
        <translation>Timer de desligamento · termina em %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Timer de desligamento</translation>
    </message>
    <message>
        <source>Could not build a URL for &quot;%1&quot;.</source>
        <translation>Não foi possível montar uma URL para &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Getting information</source>
        <translation>Obtendo informações</translation>
    </message>
    <message>
        <source>Watch Trailer</source>
        <translation>Ver trailer</translation>
    </message>
    <message>
        <source>Clear watch history</source>
        <translation>Limpar histórico de exibição</translation>
    </message>
    <message>
        <source>Scene preview</source>
        <translation>Prévia de cenas</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Informações do stream</translation>
    </message>
    <message>
        <source>Movie details cannot be loaded right now.</source>
        <translation>Não é possível carregar os detalhes do filme agora.</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>Não conectado.</translation>
    </message>
    <message>
        <source>Series details cannot be loaded right now.</source>
        <translation>Não é possível carregar os detalhes da série agora.</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot; from your favorites.</source>
        <translation>Não foi possível remover &quot;%1&quot; dos seus favoritos.</translation>
    </message>
    <message>
        <source>Could not add &quot;%1&quot; to your favorites.</source>
        <translation>Não foi possível adicionar &quot;%1&quot; aos seus favoritos.</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Forget your resume positions for every episode of &quot;%1&quot;? This cannot be undone.</source>
        <translation>Esquecer suas posições de retomada de todos os episódios de &quot;%1&quot;? Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>Forget your resume position for &quot;%1&quot;? This cannot be undone.</source>
        <translation>Esquecer sua posição de retomada de &quot;%1&quot;? Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Watch history cleared.</source>
        <translation>Histórico de exibição limpo.</translation>
    </message>
    <message>
        <source>Playback stopped</source>
        <translation>Reprodução interrompida</translation>
    </message>
    <message>
        <source>Your stream was stopped by the sleep timer.</source>
        <translation>Seu stream foi interrompido pelo timer de desligamento.</translation>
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
        <translation>Elenco: %1</translation>
    </message>
    <message>
        <source>Director: %1</source>
        <translation>Direção: %1</translation>
    </message>
</context>
<context>
    <name>xui::DetailSeriesPanel</name>
    <message>
        <source>Episode · %1</source>
        <translation>Episódio · %1</translation>
    </message>
</context>
<context>
    <name>xui::DialogHeader</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>xui::EpgGuideDrawer</name>
    <message>
        <source>This channel has no EPG identifier, so no programme data is available.</source>
        <translation>Este canal não tem identificador de EPG, então não há dados de programação disponíveis.</translation>
    </message>
    <message>
        <source>Programme guide isn&apos;t available yet. Try again in a moment.</source>
        <translation>O guia de programação ainda não está disponível. Tente novamente em instantes.</translation>
    </message>
    <message>
        <source>No programmes for this day.</source>
        <translation>Nenhum programa para este dia.</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Amanhã</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ontem</translation>
    </message>
    <message>
        <source>ddd, MMM d</source>
        <translation>ddd, d &apos;de&apos; MMM</translation>
    </message>
    <message>
        <source>PROGRAM GUIDE</source>
        <translation>GUIA DE PROGRAMAÇÃO</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>xui::EpgNowNextStrip</name>
    <message>
        <source>Next</source>
        <comment>the programme that follows the one on air, not a button to go on</comment>
        <translation>A seguir</translation>
    </message>
</context>
<context>
    <name>xui::EpgSettingsPanel</name>
    <message>
        <source>Manual refresh</source>
        <translation>Atualização manual</translation>
    </message>
    <message>
        <source>Force re-download now.</source>
        <translation>Forçar novo download agora.</translation>
    </message>
    <message>
        <source>Force the player to re-download the program guide for this playlist, even if the cache hasn&apos;t expired yet.</source>
        <translation>Força o player a baixar novamente o guia de programação desta playlist, mesmo que o cache ainda não tenha expirado.</translation>
    </message>
    <message>
        <source>Enable EPG fetching</source>
        <translation>Ativar download do EPG</translation>
    </message>
    <message>
        <source>Download program guide data for this playlist.</source>
        <translation>Baixar dados do guia de programação para esta playlist.</translation>
    </message>
    <message>
        <source>Master switch for this playlist. When off the app stops downloading new program guide data but keeps anything already cached.</source>
        <translation>Chave geral desta playlist. Quando desativada, o aplicativo para de baixar novos dados do guia de programação, mas mantém o que já está em cache.</translation>
    </message>
    <message>
        <source>EPG source</source>
        <translation>Fonte do EPG</translation>
    </message>
    <message>
        <source>Where this playlist&apos;s program guide comes from.</source>
        <translation>De onde vem o guia de programação desta playlist.</translation>
    </message>
    <message>
        <source>Provider EPG uses the guide served by your provider. XMLTV URL downloads guide data from a separate file you specify. Changing the source discards stale cache on the next refresh.</source>
        <translation>EPG do provedor usa o guia fornecido pelo seu provedor. URL XMLTV baixa os dados do guia de um arquivo separado que você especifica. Mudar a fonte descarta o cache desatualizado na próxima atualização.</translation>
    </message>
    <message>
        <source>Used when source is XMLTV URL.</source>
        <translation>Usado quando a fonte é URL XMLTV.</translation>
    </message>
    <message>
        <source>Refresh interval</source>
        <translation>Intervalo de atualização</translation>
    </message>
    <message>
        <source>How often this device redownloads the guide.</source>
        <translation>Com que frequência este dispositivo baixa o guia novamente.</translation>
    </message>
    <message>
        <source>Minimum wait before this device automatically re-downloads the program guide in the background. Manual refresh can always fetch sooner.</source>
        <translation>Espera mínima antes de este dispositivo baixar novamente o guia de programação em segundo plano. A atualização manual sempre pode buscá-lo antes.</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Deslocamento de horário</translation>
    </message>
    <message>
        <source>Offset every programme time by this many hours.</source>
        <translation>Desloca o horário de cada programa por esta quantidade de horas.</translation>
    </message>
    <message>
        <source>Shifts every programme start and end time by the chosen offset. Use when guide times are consistently early or late compared to what actually airs.</source>
        <translation>Desloca o início e o fim de cada programa pelo deslocamento escolhido. Use quando os horários do guia estão sempre adiantados ou atrasados em relação ao que realmente vai ao ar.</translation>
    </message>
    <message>
        <source>Show now-playing on channel cards</source>
        <translation>Mostrar o que está passando nos cards de canais</translation>
    </message>
    <message>
        <source>Current programme under each title.</source>
        <translation>Programa atual sob cada título.</translation>
    </message>
    <message>
        <source>Display the current programme name and a thin progress bar under each live channel&apos;s title.</source>
        <translation>Exibe o nome do programa atual e uma barra de progresso fina sob o título de cada canal ao vivo.</translation>
    </message>
    <message>
        <source>EPG time display</source>
        <translation>Exibição de horários do EPG</translation>
    </message>
    <message>
        <source>Timezone for programme times.</source>
        <translation>Fuso horário dos horários dos programas.</translation>
    </message>
    <message>
        <source>Auto follows your system&apos;s timezone. Override only if the provider publishes times in a fixed timezone that differs from yours.</source>
        <translation>Automático segue o fuso horário do seu sistema. Altere somente se o provedor publicar os horários em um fuso horário fixo diferente do seu.</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Mostrar informações</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Atualizações</translation>
    </message>
    <message>
        <source>Program guide</source>
        <translation>Guia de programação</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Exibição</translation>
    </message>
    <message>
        <source>Last update</source>
        <translation>Última atualização</translation>
    </message>
    <message>
        <source>Next update</source>
        <translation>Próxima atualização</translation>
    </message>
    <message>
        <source>Cached</source>
        <translation>Em cache</translation>
    </message>
    <message>
        <source>Provider EPG</source>
        <translation>EPG do provedor</translation>
    </message>
    <message>
        <source>XMLTV URL</source>
        <translation>URL XMLTV</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Redefinir estes campos para os padrões; depois clique em Salvar para aplicar</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Alterações pendentes · clique em Salvar para aplicar</translation>
    </message>
    <message>
        <source>Custom XMLTV URL</source>
        <translation>URL XMLTV personalizada</translation>
    </message>
    <message>
        <source>Provider EPG URL</source>
        <translation>URL do EPG do provedor</translation>
    </message>
    <message>
        <source>https://guide.example.com/epg.xml</source>
        <translation>https://guide.example.com/epg.xml</translation>
    </message>
    <message>
        <source>Supported formats: .xml, .xml.gz, .gz</source>
        <translation>Formatos suportados: .xml, .xml.gz, .gz</translation>
    </message>
    <message>
        <source>Read-only, provided by your provider.</source>
        <translation>Somente leitura, fornecida pelo seu provedor.</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Downloading…  ·  %1 MB</source>
        <translation>Baixando…  ·  %1 MB</translation>
    </message>
    <message>
        <source>Downloading… %1%  ·  %2 / %3 MB</source>
        <translation>Baixando… %1%  ·  %2 / %3 MB</translation>
    </message>
    <message>
        <source>Saving programmes…</source>
        <translation>Salvando programas…</translation>
    </message>
    <message>
        <source>Writing… %1%  ·  %2 / %3 programmes</source>
        <translation>Gravando… %1%  ·  %2 / %3 programas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Atualizar agora</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Baixando…</translation>
    </message>
    <message>
        <source>Cache sync disabled</source>
        <translation>Sincronização do cache desativada</translation>
    </message>
    <message>
        <source>Waiting for an EPG source</source>
        <translation>Aguardando uma fonte de EPG</translation>
    </message>
    <message>
        <source>Writing to local cache…</source>
        <translation>Gravando no cache local…</translation>
    </message>
    <message>
        <source>Last sync failed · retrying in %1s</source>
        <translation>A última sincronização falhou · nova tentativa em %1s</translation>
    </message>
    <message>
        <source>Downloading guide data…</source>
        <translation>Baixando dados do guia…</translation>
    </message>
    <message>
        <source>Cache up to date</source>
        <translation>Cache atualizado</translation>
    </message>
    <message>
        <source>Updating now…</source>
        <translation>Atualizando agora…</translation>
    </message>
    <message>
        <source>Not downloaded yet</source>
        <translation>Ainda não baixado</translation>
    </message>
    <message>
        <source>Device clock: %1  (%2)</source>
        <translation>Relógio do dispositivo: %1  (%2)</translation>
    </message>
    <message>
        <source>%1 ch  /  %2 pg</source>
        <comment>counts of the stored guide: channels and programmes; spell out or shorten so the two cannot be confused</comment>
        <translation>%1 canais  /  %2 programas</translation>
    </message>
    <message>
        <source>Due now · %1</source>
        <comment>the next guide update is overdue; %1 is when it was due</comment>
        <translation>Atrasada · %1</translation>
    </message>
    <message>
        <source>Could not save: the settings file cannot be written.</source>
        <translation>Não foi possível salvar: o arquivo de configurações não pode ser gravado.</translation>
    </message>
    <message>
        <source>Last sync failed · next try %1</source>
        <translation>A última sincronização falhou · próxima tentativa %1</translation>
    </message>
</context>
<context>
    <name>xui::FavoriteButton</name>
    <message>
        <source>Saved</source>
        <translation>Salvo</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorito</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Remover dos favoritos</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Adicionar aos favoritos</translation>
    </message>
</context>
<context>
    <name>xui::FavoritesView</name>
    <message>
        <source>No favorites yet</source>
        <translation>Nenhum favorito ainda</translation>
    </message>
    <message>
        <source>Tap the heart on a channel, movie, or series to save it here.</source>
        <translation>Clique no coração de um canal, filme ou série para salvá-lo aqui.</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot; from your favorites.</source>
        <translation>Não foi possível remover &quot;%1&quot; dos seus favoritos.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>1 favorite could not be removed.</source>
        <translation>1 favorito não pôde ser removido.</translation>
    </message>
    <message numerus="yes">
        <source>%n favorites could not be removed.</source>
        <translation>
            <numerusform>%n favorito não pôde ser removido.</numerusform>
            <numerusform>%n favoritos não puderam ser removidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>AO VIVO</translation>
    </message>
    <message>
        <source>CHANNELS</source>
        <translation>CANAIS</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILMES</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SÉRIES</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Clear live channels?</source>
        <translation>Limpar canais ao vivo favoritos?</translation>
    </message>
    <message>
        <source>Clear channels?</source>
        <translation>Limpar canais favoritos?</translation>
    </message>
    <message>
        <source>Clear movies?</source>
        <translation>Limpar filmes favoritos?</translation>
    </message>
    <message>
        <source>Clear series?</source>
        <translation>Limpar séries favoritas?</translation>
    </message>
    <message>
        <source>This will remove all your saved live channel favorites. This cannot be undone.</source>
        <translation>Isso removerá todos os seus canais ao vivo favoritos. Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>This will remove all your saved channel favorites. This cannot be undone.</source>
        <translation>Isso removerá todos os seus canais favoritos. Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>This will remove all your saved movie favorites. This cannot be undone.</source>
        <translation>Isso removerá todos os seus filmes favoritos. Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>This will remove all your saved series favorites. This cannot be undone.</source>
        <translation>Isso removerá todas as suas séries favoritas. Isso não pode ser desfeito.</translation>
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
        <translation>Status</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Subscription expires</source>
        <translation>Assinatura expira em</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Criada em</translation>
    </message>
    <message>
        <source>Trial account</source>
        <translation>Conta de teste</translation>
    </message>
    <message>
        <source>Max connections</source>
        <translation>Máximo de conexões</translation>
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
        <translation>Porta (HTTP)</translation>
    </message>
    <message>
        <source>Port (HTTPS)</source>
        <translation>Porta (HTTPS)</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Fuso horário</translation>
    </message>
    <message>
        <source>Server time</source>
        <translation>Hora do servidor</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Provider message</source>
        <translation>Mensagem do provedor</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Ocultar senha</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar senha</translation>
    </message>
    <message>
        <source>M3U playlist</source>
        <translation>Playlist M3U</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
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
        <translation>Avaliação: mais alta</translation>
    </message>
    <message>
        <source>Rating: low</source>
        <translation>Avaliação: mais baixa</translation>
    </message>
    <message>
        <source>Recently added</source>
        <translation>Adicionados recentemente</translation>
    </message>
    <message>
        <source>Oldest added</source>
        <translation>Adicionados há mais tempo</translation>
    </message>
    <message>
        <source>No movies</source>
        <translation>Nenhum filme</translation>
    </message>
    <message>
        <source>No series</source>
        <translation>Nenhuma série</translation>
    </message>
    <message>
        <source>This playlist has no movies.</source>
        <translation>Esta playlist não tem filmes.</translation>
    </message>
    <message>
        <source>This playlist has no series.</source>
        <translation>Esta playlist não tem séries.</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filmes</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Séries</translation>
    </message>
    <message numerus="yes">
        <source>Search in %n movies</source>
        <translation>
            <numerusform>Pesquisar em %n filme</numerusform>
            <numerusform>Pesquisar em %n filmes</numerusform>
        </translation>
    </message>
    <message>
        <source>Search in movies</source>
        <translation>Pesquisar em filmes</translation>
    </message>
    <message numerus="yes">
        <source>Search in %n series</source>
        <translation>
            <numerusform>Pesquisar em %n série</numerusform>
            <numerusform>Pesquisar em %n séries</numerusform>
        </translation>
    </message>
    <message>
        <source>Search in series</source>
        <translation>Pesquisar em séries</translation>
    </message>
</context>
<context>
    <name>xui::HCarousel</name>
    <message>
        <source>Scroll left</source>
        <translation>Rolar para a esquerda</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Rolar para a direita</translation>
    </message>
</context>
<context>
    <name>xui::HiddenCategoriesPanel</name>
    <message>
        <source>%1/%2 categories</source>
        <translation>%1/%2 categorias</translation>
    </message>
    <message>
        <source>No categories</source>
        <translation>Nenhuma categoria</translation>
    </message>
    <message>
        <source>This playlist has no Live, Movies, or Series categories to manage yet.</source>
        <translation>Esta playlist ainda não tem categorias de TV ao vivo, filmes ou séries para gerenciar.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>AO VIVO</translation>
    </message>
    <message>
        <source>CATEGORIES</source>
        <translation>CATEGORIAS</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILMES</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SÉRIES</translation>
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
        <translation>Adicionar parâmetro</translation>
    </message>
    <message>
        <source>key</source>
        <translation>chave</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valor</translation>
    </message>
    <message>
        <source>Remove parameter</source>
        <translation>Remover parâmetro</translation>
    </message>
</context>
<context>
    <name>xui::LegacyImportDialog</name>
    <message>
        <source>Import from Korvix</source>
        <translation>Importar do Korvix</translation>
    </message>
    <message>
        <source>We found these accounts from your previous app. Choose which ones to add to your library.</source>
        <translation>Encontramos estas contas do seu aplicativo anterior. Escolha quais adicionar à sua biblioteca.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Adicionando...</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Adicionada</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
</context>
<context>
    <name>xui::LiveChannelDelegate</name>
    <message>
        <source>Direct source (external link)</source>
        <translation>Fonte direta (link externo)</translation>
    </message>
</context>
<context>
    <name>xui::LiveChannelOverlay</name>
    <message>
        <source>Categories</source>
        <translation>Categorias</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canais</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Previous category</source>
        <translation>Categoria anterior</translation>
    </message>
    <message>
        <source>Next category</source>
        <translation>Próxima categoria</translation>
    </message>
    <message>
        <source>Browse categories</source>
        <translation>Navegar pelas categorias</translation>
    </message>
</context>
<context>
    <name>xui::LivePane</name>
    <message>
        <source>Search live channels</source>
        <translation>Pesquisar canais ao vivo</translation>
    </message>
    <message>
        <source>No live channels</source>
        <translation>Nenhum canal ao vivo</translation>
    </message>
    <message>
        <source>This playlist has no live channels.</source>
        <translation>Esta playlist não tem canais ao vivo.</translation>
    </message>
    <message>
        <source>Program guide</source>
        <translation>Guia de programação</translation>
    </message>
    <message>
        <source>Catch-up</source>
        <translation>Catch-up</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Selecione um canal</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Play in Multi Screen</source>
        <translation>Reproduzir em Multitela</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Informações do stream</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Remover dos favoritos</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Adicionar aos favoritos</translation>
    </message>
    <message>
        <source>Sleep timer · stops in %1</source>
        <translation>Timer de desligamento · termina em %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Timer de desligamento</translation>
    </message>
    <message>
        <source>Stream stopped</source>
        <translation>Stream interrompido</translation>
    </message>
    <message>
        <source>Your stream was stopped by the sleep timer.</source>
        <translation>Seu stream foi interrompido pelo timer de desligamento.</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot; from your favorites.</source>
        <translation>Não foi possível remover &quot;%1&quot; dos seus favoritos.</translation>
    </message>
    <message>
        <source>Could not add &quot;%1&quot; to your favorites.</source>
        <translation>Não foi possível adicionar &quot;%1&quot; aos seus favoritos.</translation>
    </message>
    <message numerus="yes">
        <source>Search in %n live channels</source>
        <translation>
            <numerusform>Pesquisar em %n canal ao vivo</numerusform>
            <numerusform>Pesquisar em %n canais ao vivo</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::LogsDialog</name>
    <message>
        <source>Debug</source>
        <translation>Depuração</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Application Logs</source>
        <translation>Logs do aplicativo</translation>
    </message>
    <message>
        <source>Search logs</source>
        <translation>Pesquisar nos logs</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Copiar tudo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message numerus="yes">
        <source>%n new logs</source>
        <translation>
            <numerusform>%n novo log</numerusform>
            <numerusform>%n novos logs</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiado para a área de transferência</translation>
    </message>
    <message>
        <source>Save Logs</source>
        <translation>Salvar logs</translation>
    </message>
    <message>
        <source>Log files (*.log);;Text files (*.txt);;All files (*)</source>
        <translation>Arquivos de log (*.log);;Arquivos de texto (*.txt);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>The logs could not be saved.</source>
        <translation>Não foi possível salvar os logs.</translation>
    </message>
</context>
<context>
    <name>xui::M3uGeneratorDialog</name>
    <message>
        <source>Enter the server URL.</source>
        <translation>Digite a URL do servidor.</translation>
    </message>
    <message>
        <source>Enter the username.</source>
        <translation>Digite o nome de usuário.</translation>
    </message>
    <message>
        <source>Enter the password.</source>
        <translation>Digite a senha.</translation>
    </message>
    <message>
        <source>The playlist URL would exceed %1 characters.</source>
        <translation>A URL da playlist excederia %1 caracteres.</translation>
    </message>
    <message>
        <source>Generate Playlist URL</source>
        <translation>Gerar URL da playlist</translation>
    </message>
    <message>
        <source>Generate playlist URL</source>
        <translation>Gerar URL da playlist</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>URL do servidor</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Sucesso</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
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
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Type &quot;%1&quot; to confirm</source>
        <translation>Digite &quot;%1&quot; para confirmar</translation>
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
        <translation>Categoria bloqueada</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Senha parental</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Digite a senha</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Enter your parental password to view this category.</source>
        <translation>Digite sua senha parental para ver esta categoria.</translation>
    </message>
    <message>
        <source>Enter your parental password to view &apos;%1&apos;.</source>
        <translation>Digite sua senha parental para ver &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>xui::PlayerSettingsPanel</name>
    <message>
        <source>Smaller</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeno</translation>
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
        <translation>Maior</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Fino</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Grosso</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Leve</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Forte</translation>
    </message>
    <message>
        <source>Use custom styling</source>
        <translation>Usar estilo personalizado</translation>
    </message>
    <message>
        <source>Override VLC defaults with font, size, color, outline, and background.</source>
        <translation>Substitui os padrões do VLC por fonte, tamanho, cor, contorno e fundo.</translation>
    </message>
    <message>
        <source>Off keeps VLC&apos;s built-in subtitle styling. Turn on only if you want to customize text subtitles (SRT, ASS, etc.). Saved styling applies the next time you start the app.</source>
        <translation>Desativado mantém o estilo de legendas interno do VLC. Ative somente se quiser personalizar legendas de texto (SRT, ASS etc.). O estilo salvo é aplicado na próxima vez que você iniciar o aplicativo.</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Typeface used for text-based subtitles.</source>
        <translation>Fonte usada nas legendas de texto.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Relative subtitle size on the video.</source>
        <translation>Tamanho relativo da legenda no vídeo.</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>Foreground color for rendered subtitle text.</source>
        <translation>Cor de primeiro plano do texto das legendas.</translation>
    </message>
    <message>
        <source>Text outline</source>
        <translation>Contorno do texto</translation>
    </message>
    <message>
        <source>Border around letters for readability on bright scenes.</source>
        <translation>Borda ao redor das letras para facilitar a leitura em cenas claras.</translation>
    </message>
    <message>
        <source>Outline color</source>
        <translation>Cor do contorno</translation>
    </message>
    <message>
        <source>Color of the letter border.</source>
        <translation>Cor da borda das letras.</translation>
    </message>
    <message>
        <source>Background box</source>
        <translation>Caixa de fundo</translation>
    </message>
    <message>
        <source>Semi-transparent box behind the subtitle line.</source>
        <translation>Caixa semitransparente atrás da linha da legenda.</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Fill color when a background box is enabled.</source>
        <translation>Cor de preenchimento quando a caixa de fundo está ativada.</translation>
    </message>
    <message>
        <source>Per-stream options</source>
        <translation>Opções por stream</translation>
    </message>
    <message>
        <source>libvlc options applied to every stream this playlist opens, one :key=value per row (leave the value empty for a flag). Takes effect the next time you open a stream, no restart needed.</source>
        <translation>Opções da libvlc aplicadas a todo stream que esta playlist abre, uma :chave=valor por linha (deixe o valor em branco para uma flag). Vale na próxima vez que você abrir um stream, sem precisar reiniciar.</translation>
    </message>
    <message>
        <source>Advanced libVLC media options passed to every stream opened from this playlist. Use one :key=value per line, or a flag name with no value. Wrong values can break playback; restore defaults if unsure.</source>
        <translation>Opções avançadas de mídia da libVLC passadas a todo stream aberto a partir desta playlist. Use uma :chave=valor por linha ou um nome de flag sem valor. Valores errados podem prejudicar a reprodução; restaure os padrões se não tiver certeza.</translation>
    </message>
    <message>
        <source>Auto-reconnect live streams</source>
        <translation>Reconectar streams ao vivo automaticamente</translation>
    </message>
    <message>
        <source>When a live stream is interrupted, try to reopen it automatically before showing an error.</source>
        <translation>Quando um stream ao vivo for interrompido, tentar reabri-lo automaticamente antes de mostrar um erro.</translation>
    </message>
    <message>
        <source>If the provider drops a live stream, the player reopens the same channel a few times instead of freezing the picture. If every attempt fails, an error is shown so you are not left waiting.</source>
        <translation>Se o provedor derrubar um stream ao vivo, o player reabre o mesmo canal algumas vezes em vez de congelar a imagem. Se todas as tentativas falharem, um erro é exibido para que você não fique esperando.</translation>
    </message>
    <message>
        <source>Reconnect attempts</source>
        <translation>Tentativas de reconexão</translation>
    </message>
    <message>
        <source>How many times to retry before giving up.</source>
        <translation>Quantas vezes tentar novamente antes de desistir.</translation>
    </message>
    <message>
        <source>Delay between attempts</source>
        <translation>Intervalo entre tentativas</translation>
    </message>
    <message>
        <source>How long to wait before each retry.</source>
        <translation>Quanto tempo aguardar antes de cada nova tentativa.</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Mostrar informações</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Reinicialização necessária</translation>
    </message>
    <message>
        <source>Subtitle styling changed. The app needs to restart for it to apply in playback. Restart now?</source>
        <translation>O estilo das legendas foi alterado. O aplicativo precisa ser reiniciado para que ele seja aplicado na reprodução. Reiniciar agora?</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Reiniciar agora</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Please close and reopen the app manually.</source>
        <translation>Feche e abra o aplicativo novamente manualmente.</translation>
    </message>
    <message>
        <source>Live reconnect settings saved.</source>
        <translation>Configurações de reconexão ao vivo salvas.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Redefinir estes campos para os padrões; depois clique em Salvar para aplicar</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Alterações pendentes · clique em Salvar para aplicar</translation>
    </message>
    <message>
        <source>Custom subtitle appearance</source>
        <translation>Aparência personalizada das legendas</translation>
    </message>
    <message>
        <source>Playback parameters</source>
        <translation>Parâmetros de reprodução</translation>
    </message>
    <message>
        <source>Live reconnect</source>
        <translation>Reconexão ao vivo</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Prévia</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n tentativa</numerusform>
            <numerusform>%n tentativas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Could not save: the settings file cannot be written.</source>
        <translation>Não foi possível salvar: o arquivo de configurações não pode ser gravado.</translation>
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
        <translation>Sincronizada agora mesmo</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>Sincronizada há %1 min</translation>
    </message>
    <message>
        <source>Synced %1 h ago</source>
        <translation>Sincronizada há %1 h</translation>
    </message>
    <message>
        <source>Synced %1 d ago</source>
        <translation>Sincronizada há %1 d</translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation>Sincronizada em %1</translation>
    </message>
    <message>
        <source>MMM d, yyyy</source>
        <translation>d &apos;de&apos; MMM &apos;de&apos; yyyy</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Mais opções</translation>
    </message>
    <message>
        <source>Password-protected</source>
        <translation>Protegida por senha</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>Excluindo</translation>
    </message>
    <message>
        <source>Opens via provider API</source>
        <translation>Abre pela API do provedor</translation>
    </message>
    <message>
        <source>Opens as a raw M3U playlist</source>
        <translation>Abre como playlist M3U simples</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>Adicionar notas</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistCarousel</name>
    <message>
        <source>Scroll left</source>
        <translation>Rolar para a esquerda</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Rolar para a direita</translation>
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
        <translation>Algo deu errado</translation>
    </message>
    <message>
        <source>Back to playlists</source>
        <translation>Voltar às playlists</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Show app logs</source>
        <translation>Mostrar logs do aplicativo</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Reaching server</source>
        <translation>Acessando o servidor</translation>
    </message>
    <message>
        <source>%L1 / %L2  ·  %3%</source>
        <translation>%L1 / %L2  ·  %3%</translation>
    </message>
    <message>
        <source>Parsing %1  ·  %2s</source>
        <translation>Analisando %1  ·  %2s</translation>
    </message>
    <message>
        <source>Playlist updated in the background</source>
        <translation>Playlist atualizada em segundo plano</translation>
    </message>
    <message>
        <source>Your playlist is already up to date</source>
        <translation>Sua playlist já está atualizada</translation>
    </message>
    <message>
        <source>Could not build a URL for &quot;%1&quot;.</source>
        <translation>Não foi possível montar uma URL para &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Playing &quot;%1&quot; in Multi Screen (%2/%3).</source>
        <translation>Reproduzindo &quot;%1&quot; na Multitela (%2/%3).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already playing in Multi Screen.</source>
        <translation>&quot;%1&quot; já está sendo reproduzido na Multitela.</translation>
    </message>
    <message numerus="yes">
        <source>Multi Screen is full (%n streams). Close one there first.</source>
        <translation>
            <numerusform>A Multitela está cheia (%n stream). Feche um deles primeiro.</numerusform>
            <numerusform>A Multitela está cheia (%n streams). Feche um deles primeiro.</numerusform>
        </translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>TV ao vivo</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filmes</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorias</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canais</translation>
    </message>
    <message>
        <source>Too many changes to list individually (%L1 total).</source>
        <translation>Alterações demais para listar individualmente (%L1 no total).</translation>
    </message>
    <message>
        <source>Playlist updated</source>
        <translation>Playlist atualizada</translation>
    </message>
    <message>
        <source>View details</source>
        <translation>Ver detalhes</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message numerus="yes">
        <source>%Ln channels</source>
        <translation>
            <numerusform>%Ln canal</numerusform>
            <numerusform>%Ln canais</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln movies</source>
        <translation>
            <numerusform>%Ln filme</numerusform>
            <numerusform>%Ln filmes</numerusform>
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
            <numerusform>%Ln categoria</numerusform>
            <numerusform>%Ln categorias</numerusform>
        </translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 canal</translation>
    </message>
    <message>
        <source>1 movie</source>
        <translation>1 filme</translation>
    </message>
    <message>
        <source>1 series</source>
        <translation>1 série</translation>
    </message>
    <message>
        <source>Since the last update, %1 added and %2 removed.</source>
        <translation>Desde a última atualização: %1 a mais e %2 a menos.</translation>
    </message>
    <message>
        <source>Since the last update, %1 added.</source>
        <translation>Desde a última atualização: %1 a mais.</translation>
    </message>
    <message>
        <source>Since the last update, %1 removed.</source>
        <translation>Desde a última atualização: %1 a menos.</translation>
    </message>
    <message>
        <source>Updating your “%1” playlist…</source>
        <translation>Atualizando sua playlist “%1”…</translation>
    </message>
    <message>
        <source>%1s</source>
        <comment>the time the sync took, in seconds</comment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Playlist not yet confirmed</source>
        <translation>Playlist ainda não confirmada</translation>
    </message>
    <message>
        <source>Stored channels kept</source>
        <translation>Canais salvos mantidos</translation>
    </message>
    <message>
        <source>The provider refused the second download that confirms the playlist arrived whole, so it opens as it came. A later update confirms or replaces it.</source>
        <translation>O provedor recusou o segundo download que confirma que a playlist chegou completa, então ela abre como chegou. Uma atualização posterior vai confirmá-la ou substituí-la.</translation>
    </message>
    <message>
        <source>The provider refused the second download that confirms the playlist arrived whole, so your stored channels were kept. Open the playlist again later to update it.</source>
        <translation>O provedor recusou o segundo download que confirma que a playlist chegou completa, então seus canais salvos foram mantidos. Abra a playlist novamente mais tarde para atualizá-la.</translation>
    </message>
    <message>
        <source>Two downloads of the playlist differed, so it may have been cut off, and your stored channels were kept. Open the playlist again later to update it.</source>
        <translation>Dois downloads da playlist foram diferentes, então ela pode ter sido interrompida, e seus canais salvos foram mantidos. Abra a playlist novamente mais tarde para atualizá-la.</translation>
    </message>
    <message>
        <source>The second download, which confirms that the playlist arrived whole, was cut off before the end, so your stored channels were kept. Open the playlist again later to update it.</source>
        <translation>O segundo download, que confirma que a playlist chegou completa, foi interrompido antes do fim, então seus canais salvos foram mantidos. Abra a playlist novamente mais tarde para atualizá-la.</translation>
    </message>
    <message>
        <source>Playlist not fully updated</source>
        <translation>Playlist não totalmente atualizada</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your change to this playlist</source>
        <translation>Não foi possível salvar sua alteração nesta playlist</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your change to this playlist. Try again in a moment.</source>
        <translation>Não foi possível salvar sua alteração nesta playlist. Tente novamente em instantes.</translation>
    </message>
    <message>
        <source>Reload cache</source>
        <translation>Recarregar cache</translation>
    </message>
    <message>
        <source>The playlist changed between the two downloads that confirm it arrived whole, so it opens as it came. A later update confirms or replaces it.</source>
        <translation>A playlist mudou entre os dois downloads que confirmam que ela chegou completa, então ela abre como chegou. Uma atualização posterior vai confirmá-la ou substituí-la.</translation>
    </message>
    <message>
        <source>Playlist cache damaged</source>
        <translation>Cache da playlist danificado</translation>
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
        <translation>Atualizada com sucesso</translation>
    </message>
    <message>
        <source>Added successfully</source>
        <translation>Adicionada com sucesso</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>Editar playlist</translation>
    </message>
    <message>
        <source>Add Playlist</source>
        <translation>Adicionar playlist</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>O nome não pode ficar vazio.</translation>
    </message>
    <message>
        <source>Playlist URL cannot be empty.</source>
        <translation>A URL da playlist não pode ficar vazia.</translation>
    </message>
    <message>
        <source>Could not update playlist</source>
        <translation>Não foi possível atualizar a playlist</translation>
    </message>
    <message>
        <source>Could not add playlist</source>
        <translation>Não foi possível adicionar a playlist</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Atualizando…</translation>
    </message>
    <message>
        <source>Adding…</source>
        <translation>Adicionando…</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>  Advanced options</source>
        <translation>  Opções avançadas</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>My playlist</source>
        <translation>Minha playlist</translation>
    </message>
    <message>
        <source>Playlist URL</source>
        <translation>URL da playlist</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Gerar</translation>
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
        <translation>Suporte à API do provedor</translation>
    </message>
    <message>
        <source>Enable if your provider supports a playlist API. Disable for plain M3U URLs.</source>
        <translation>Ative se o seu provedor oferece uma API de playlist. Desative para URLs M3U simples.</translation>
    </message>
    <message>
        <source>Lock password</source>
        <translation>Senha de bloqueio</translation>
    </message>
    <message>
        <source>UI-level extra password, asked when opening this playlist on a native player. Leave empty for no lock.</source>
        <translation>Senha extra no nível da interface, solicitada ao abrir esta playlist em um player nativo. Deixe em branco para não usar bloqueio.</translation>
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
        <translation>Recarregar cache</translation>
    </message>
    <message>
        <source>Delete cache</source>
        <translation>Excluir cache</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>Excluir configurações</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistNavMenu</name>
    <message>
        <source>Exit playlist</source>
        <translation>Sair da playlist</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistSettingsPanel</name>
    <message>
        <source>Refresh interval</source>
        <translation>Intervalo de atualização</translation>
    </message>
    <message>
        <source>How long the local catalog is considered fresh.</source>
        <translation>Por quanto tempo o catálogo local é considerado atualizado.</translation>
    </message>
    <message>
        <source>Live channels, movies, and series stay cached on this device for the chosen window. After it elapses, the next playlist open re-fetches from the server.</source>
        <translation>Canais ao vivo, filmes e séries ficam em cache neste dispositivo pelo período escolhido. Depois que ele termina, a próxima abertura da playlist busca tudo novamente do servidor.</translation>
    </message>
    <message>
        <source>Refresh on every open</source>
        <translation>Atualizar a cada abertura</translation>
    </message>
    <message>
        <source>Always re-fetch when entering this playlist.</source>
        <translation>Sempre buscar novamente ao entrar nesta playlist.</translation>
    </message>
    <message>
        <source>Bypasses the cache window. Use it for small playlists where freshness matters more than load time.</source>
        <translation>Ignora o período do cache. Use para playlists pequenas, em que dados atualizados importam mais do que o tempo de carregamento.</translation>
    </message>
    <message>
        <source>Update in the background</source>
        <translation>Atualizar em segundo plano</translation>
    </message>
    <message>
        <source>Open instantly from cache, then refresh quietly.</source>
        <translation>Abrir instantaneamente do cache e depois atualizar discretamente.</translation>
    </message>
    <message>
        <source>When a cache already exists, the playlist opens right away and the catalog updates in the background. A small spinner in the header shows while it runs. Unavailable when &quot;Refresh on every open&quot; is on.</source>
        <translation>Quando já existe um cache, a playlist abre imediatamente e o catálogo é atualizado em segundo plano. Um pequeno indicador de carregamento aparece no cabeçalho enquanto isso acontece. Indisponível quando &quot;Atualizar a cada abertura&quot; está ativado.</translation>
    </message>
    <message>
        <source>Continue watching</source>
        <translation>Continuar assistindo</translation>
    </message>
    <message>
        <source>Remember where you left off in movies and episodes and offer to resume.</source>
        <translation>Lembrar onde você parou em filmes e episódios e oferecer a retomada.</translation>
    </message>
    <message>
        <source>When on, this playlist tracks your position in movies and episodes, shows progress bars, and offers to continue. Turning it off clears the saved positions for this playlist.</source>
        <translation>Quando ativado, esta playlist acompanha sua posição em filmes e episódios, mostra barras de progresso e oferece a opção de continuar. Desativar apaga as posições salvas desta playlist.</translation>
    </message>
    <message>
        <source>Resume positions</source>
        <translation>Posições de retomada</translation>
    </message>
    <message>
        <source>Forget where you left off on every movie and episode in this playlist. Progress bars and the resume prompt reset.</source>
        <translation>Esquecer onde você parou em todos os filmes e episódios desta playlist. As barras de progresso e o aviso de retomada são redefinidos.</translation>
    </message>
    <message>
        <source>Clears stored watch progress for this playlist only. Movies and episodes forget where you stopped; the continue prompt and progress bars reset. Does not affect catalog cache or favorites.</source>
        <translation>Apaga o progresso de exibição armazenado somente desta playlist. Filmes e episódios esquecem onde você parou; o aviso de continuar e as barras de progresso são redefinidos. Não afeta o cache do catálogo nem os favoritos.</translation>
    </message>
    <message>
        <source>Playlist data</source>
        <translation>Dados da playlist</translation>
    </message>
    <message>
        <source>Watch history</source>
        <translation>Histórico de exibição</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Mostrar informações</translation>
    </message>
    <message>
        <source>Clear watch history</source>
        <translation>Limpar histórico de exibição</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Redefinir estes campos para os padrões; depois clique em Salvar para aplicar</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Alterações pendentes · clique em Salvar para aplicar</translation>
    </message>
    <message>
        <source>Forget your resume positions for every movie and episode in this playlist? This cannot be undone.</source>
        <translation>Esquecer suas posições de retomada de todos os filmes e episódios desta playlist? Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Could not clear the watch history. Please try again.</source>
        <translation>Não foi possível limpar o histórico de exibição. Tente novamente.</translation>
    </message>
    <message>
        <source>Watch history cleared.</source>
        <translation>Histórico de exibição limpo.</translation>
    </message>
    <message>
        <source>Turn off continue watching</source>
        <translation>Desativar o Continuar assistindo</translation>
    </message>
    <message>
        <source>Stop remembering where you left off and clear the saved positions for every movie and episode in this playlist? This cannot be undone.</source>
        <translation>Parar de lembrar onde você parou e apagar as posições salvas de todos os filmes e episódios desta playlist? Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Continue watching turned off, but the saved positions could not be cleared.</source>
        <translation>Continuar assistindo foi desativado, mas não foi possível apagar as posições salvas.</translation>
    </message>
    <message>
        <source>Continue watching turned off.</source>
        <translation>Continuar assistindo foi desativado.</translation>
    </message>
    <message>
        <source>Could not save: the settings file cannot be written.</source>
        <translation>Não foi possível salvar: o arquivo de configurações não pode ser gravado.</translation>
    </message>
</context>
<context>
    <name>xui::ReportIssueDialog</name>
    <message>
        <source>Report an Issue</source>
        <translation>Relatar um problema</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Assunto</translation>
    </message>
    <message>
        <source>Brief summary of the issue</source>
        <translation>Breve resumo do problema</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Describe what happened and the steps to reproduce it.</source>
        <translation>Descreva o que aconteceu e os passos para reproduzir o problema.</translation>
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
        <translation>Anexar captura de tela do aplicativo</translation>
    </message>
    <message>
        <source>Click to preview</source>
        <translation>Clique para visualizar</translation>
    </message>
    <message>
        <source>Remove screenshot</source>
        <translation>Remover captura de tela</translation>
    </message>
    <message>
        <source>This form is for app issues only. Reports are sent to %1, not to your playlist provider. Your app.log file is attached to this report to help us investigate.</source>
        <translation>Este formulário é somente para problemas do aplicativo. Os relatos são enviados para %1, não para o provedor da sua playlist. Seu arquivo app.log é anexado a este relato para nos ajudar a investigar.</translation>
    </message>
    <message numerus="yes">
        <source>Minimum %n characters</source>
        <translation>
            <numerusform>Mínimo de %n caractere</numerusform>
            <numerusform>Mínimo de %n caracteres</numerusform>
        </translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Enviando…</translation>
    </message>
    <message>
        <source>Thanks. Your report has been sent.</source>
        <translation>Obrigado. Seu relato foi enviado.</translation>
    </message>
    <message>
        <source>Could not send report</source>
        <translation>Não foi possível enviar o relato</translation>
    </message>
</context>
<context>
    <name>xui::ReviewDialog</name>
    <message>
        <source>Your rating</source>
        <translation>Sua avaliação</translation>
    </message>
    <message>
        <source>Your rating (%1/%2)</source>
        <translation>Sua avaliação (%1/%2)</translation>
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
        <translation>Está gostando do Ombrix Player?</translation>
    </message>
    <message>
        <source>Rate your experience</source>
        <translation>Avalie sua experiência</translation>
    </message>
    <message>
        <source>Your feedback helps us make the app better.</source>
        <translation>Sua opinião nos ajuda a melhorar o aplicativo.</translation>
    </message>
    <message>
        <source>Tell us more (optional)</source>
        <translation>Conte-nos mais (opcional)</translation>
    </message>
    <message>
        <source>What do you love, or what could be better?</source>
        <translation>Do que você gosta ou o que poderia ser melhor?</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Obrigado pela sua opinião.</translation>
    </message>
    <message>
        <source>Couldn&apos;t send feedback</source>
        <translation>Não foi possível enviar a opinião</translation>
    </message>
</context>
<context>
    <name>xui::SceneCountMenu</name>
    <message>
        <source>Scene preview</source>
        <translation>Prévia de cenas</translation>
    </message>
    <message numerus="yes">
        <source>%n scenes</source>
        <translation>
            <numerusform>%n cena</numerusform>
            <numerusform>%n cenas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::ScenePreviewDialog</name>
    <message>
        <source>Scene preview</source>
        <translation>Prévia de cenas</translation>
    </message>
    <message>
        <source>Play from %1</source>
        <translation>Reproduzir a partir de %1</translation>
    </message>
    <message>
        <source>Capturing %1 / %2</source>
        <translation>Capturando %1 / %2</translation>
    </message>
    <message>
        <source>Could not load a preview for this title.</source>
        <translation>Não foi possível carregar uma prévia deste título.</translation>
    </message>
</context>
<context>
    <name>xui::ScreenshotButton</name>
    <message>
        <source>Capture window</source>
        <translation>Capturar janela</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Salvo: %1</translation>
    </message>
</context>
<context>
    <name>xui::SearchView</name>
    <message>
        <source>No matches</source>
        <translation>Nenhum resultado</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot; from your favorites.</source>
        <translation>Não foi possível remover &quot;%1&quot; dos seus favoritos.</translation>
    </message>
    <message>
        <source>Could not add &quot;%1&quot; to your favorites.</source>
        <translation>Não foi possível adicionar &quot;%1&quot; aos seus favoritos.</translation>
    </message>
    <message>
        <source>Find a channel</source>
        <translation>Encontrar um canal</translation>
    </message>
    <message>
        <source>Find a movie</source>
        <translation>Encontrar um filme</translation>
    </message>
    <message>
        <source>Find a series</source>
        <translation>Encontrar uma série</translation>
    </message>
    <message>
        <source>Search across Live, Movies, Series</source>
        <translation>Pesquise em Ao vivo, Filmes e Séries</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>AO VIVO</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILMES</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SÉRIES</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>First %1 of many</source>
        <translation>Primeiros %1 de muitos</translation>
    </message>
    <message>
        <source>%1 more not shown. Keep typing to narrow the search.</source>
        <translation>Outros %1 não exibidos. Continue digitando para refinar a pesquisa.</translation>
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
        <translation>Configurações</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reprodução</translation>
    </message>
    <message>
        <source>Parental control</source>
        <translation>Controle parental</translation>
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
        <translation>Mostrar informações</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Reinicialização necessária</translation>
    </message>
    <message>
        <source>VLC engine settings changed. The app needs to restart for them to take effect. Restart now?</source>
        <translation>As configurações do mecanismo VLC foram alteradas. O aplicativo precisa ser reiniciado para que elas entrem em vigor. Reiniciar agora?</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Reiniciar agora</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Please close and reopen the app manually.</source>
        <translation>Feche e abra o aplicativo novamente manualmente.</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicativo</translation>
    </message>
    <message>
        <source>Image Cache</source>
        <translation>Cache de imagens</translation>
    </message>
    <message>
        <source>Playback engine</source>
        <translation>Mecanismo de reprodução</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Cor de destaque</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Global parameters</source>
        <translation>Parâmetros globais</translation>
    </message>
    <message>
        <source>libvlc options passed when the engine starts, one --key=value per row (leave the value empty for a flag). Applies to every playlist after an app restart.</source>
        <translation>Opções da libvlc passadas quando o mecanismo inicia, uma --chave=valor por linha (deixe o valor em branco para uma flag). Vale para todas as playlists após reiniciar o aplicativo.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>Reset the list to the stock engine parameters, then Save to apply</source>
        <translation>Redefinir a lista para os parâmetros originais do mecanismo; depois clique em Salvar para aplicar</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Senha atual</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nova senha</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Confirmar nova senha</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Somente erros</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Erros e avisos</translation>
    </message>
    <message>
        <source>Verbose</source>
        <translation>Detalhado</translation>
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
        <translation>Instância única</translation>
    </message>
    <message>
        <source>Only allow one Ombrix Player window at a time.</source>
        <translation>Permitir apenas uma janela do Ombrix Player por vez.</translation>
    </message>
    <message>
        <source>When enabled, launching the app again brings the existing window to the front instead of opening a second copy.</source>
        <translation>Quando ativado, abrir o aplicativo novamente traz a janela existente para a frente em vez de abrir uma segunda cópia.</translation>
    </message>
    <message>
        <source>Close to tray</source>
        <translation>Fechar para a bandeja</translation>
    </message>
    <message>
        <source>Hide to the notification area instead of quitting.</source>
        <translation>Ocultar na área de notificação em vez de sair.</translation>
    </message>
    <message>
        <source>When enabled, pressing the X button minimises Ombrix Player to the system tray. Use the tray icon menu to quit fully.</source>
        <translation>Quando ativado, clicar no botão X minimiza o Ombrix Player para a bandeja do sistema. Use o menu do ícone da bandeja para sair completamente.</translation>
    </message>
    <message>
        <source>Confirm before quit</source>
        <translation>Confirmar antes de sair</translation>
    </message>
    <message>
        <source>Ask before closing the app from the dashboard or playlist.</source>
        <translation>Perguntar antes de fechar o aplicativo a partir do painel ou da playlist.</translation>
    </message>
    <message>
        <source>Disabled automatically when &apos;Close to tray&apos; is on, since the X button won&apos;t actually quit and confirmation is unnecessary.</source>
        <translation>Desativado automaticamente quando &apos;Fechar para a bandeja&apos; está ativado, pois o botão X não fecha de fato o aplicativo e a confirmação é desnecessária.</translation>
    </message>
    <message>
        <source>Screenshot button</source>
        <translation>Botão de captura de tela</translation>
    </message>
    <message>
        <source>Show a small capture button in the bottom-right corner.</source>
        <translation>Mostrar um pequeno botão de captura no canto inferior direito.</translation>
    </message>
    <message>
        <source>Clicking it hides the button, saves a PNG of the window to Pictures/OmbrixPlayer, then restores the button.</source>
        <translation>Ao clicar, o botão é ocultado, um PNG da janela é salvo em Imagens/OmbrixPlayer e o botão volta a aparecer.</translation>
    </message>
    <message>
        <source>Customization</source>
        <translation>Personalização</translation>
    </message>
    <message>
        <source>System theme, recommended window size, and Coral accent color.</source>
        <translation>Tema do sistema, tamanho de janela recomendado e cor de destaque Coral.</translation>
    </message>
    <message>
        <source>Sets theme to System, accent to Coral, and clears saved window size. Changes apply when you press Apply.</source>
        <translation>Define o tema como Sistema, o destaque como Coral e apaga o tamanho de janela salvo. As alterações são aplicadas quando você clica em Aplicar.</translation>
    </message>
    <message>
        <source>Image cache size</source>
        <translation>Tamanho do cache de imagens</translation>
    </message>
    <message>
        <source>RAM for images.</source>
        <translation>RAM para imagens.</translation>
    </message>
    <message>
        <source>How much RAM to keep images in memory for instant display. Higher = fewer disk reads when revisiting categories.</source>
        <translation>Quanta RAM usar para manter imagens na memória e exibi-las instantaneamente. Mais alto = menos leituras do disco ao revisitar categorias.</translation>
    </message>
    <message>
        <source>Disk cache limit</source>
        <translation>Limite do cache em disco</translation>
    </message>
    <message>
        <source>Max disk space for images.</source>
        <translation>Espaço máximo em disco para imagens.</translation>
    </message>
    <message>
        <source>Maximum disk space for downloaded images. Oldest files are removed when the limit is reached.</source>
        <translation>Espaço máximo em disco para imagens baixadas. Os arquivos mais antigos são removidos quando o limite é atingido.</translation>
    </message>
    <message>
        <source>Video engine</source>
        <translation>Mecanismo de vídeo</translation>
    </message>
    <message>
        <source>Which libVLC generation decodes and renders video.</source>
        <translation>Qual geração da libVLC decodifica e renderiza o vídeo.</translation>
    </message>
    <message>
        <source>Choose the engine that decodes and renders video. The default suits most setups. Takes effect after the app restarts.</source>
        <translation>Escolha o mecanismo que decodifica e renderiza o vídeo. O padrão atende à maioria das configurações. Vale após reiniciar o aplicativo.</translation>
    </message>
    <message>
        <source>Chromecast</source>
        <translation>Chromecast</translation>
    </message>
    <message>
        <source>Discover and stream to Chromecast devices on your network. Subtitles are not supported while casting; audio tracks are.</source>
        <translation>Descobrir dispositivos Chromecast na sua rede e transmitir para eles. Legendas não são suportadas durante a transmissão; faixas de áudio, sim.</translation>
    </message>
    <message>
        <source>Casting works only with the VLC 3.0 engine. It is not possible on VLC 2.x, and it is turned off on VLC 4.0 because that build is not yet stable. This is a VLC limitation, not the app; VLC 4.0 support will return with its stable release. Disabled by default and takes effect after the app restarts.</source>
        <translation>A transmissão funciona somente com o mecanismo VLC 3.0. Ela não é possível no VLC 2.x e está desativada no VLC 4.0 porque essa versão ainda não é estável. Esta é uma limitação do VLC, não do aplicativo; o suporte ao VLC 4.0 voltará com a versão estável. Desativado por padrão; vale após reiniciar o aplicativo.</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>Nível de log</translation>
    </message>
    <message>
        <source>How much detail the player writes to the diagnostics log.</source>
        <translation>Quanto detalhe o player grava no log de diagnóstico.</translation>
    </message>
    <message>
        <source>Errors and warnings is the default. Verbose captures the full VLC trace for troubleshooting; Off disables player logging. Takes effect on the next channel.</source>
        <translation>Erros e avisos é o padrão. Detalhado captura o rastreamento completo do VLC para solução de problemas; Desativado desliga o log do player. Vale a partir do próximo canal.</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>Renderizador</translation>
    </message>
    <message>
        <source>GPU API used to present decoded video frames.</source>
        <translation>API de GPU usada para apresentar os quadros de vídeo decodificados.</translation>
    </message>
    <message>
        <source>NV12 (8-bit, 4:2:0)</source>
        <translation>NV12 (8 bits, 4:2:0)</translation>
    </message>
    <message>
        <source>Color format</source>
        <translation>Formato de cor</translation>
    </message>
    <message>
        <source>Pixel format the decoder delivers frames in.</source>
        <translation>Formato de pixel em que o decodificador entrega os quadros.</translation>
    </message>
    <message>
        <source>Fixed at NV12 (8-bit 4:2:0). Higher bit depths need a 10-bit display and pipeline.</source>
        <translation>Fixo em NV12 (8 bits, 4:2:0). Profundidades de bits maiores exigem uma tela e um pipeline de 10 bits.</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>Espaço de cor</translation>
    </message>
    <message>
        <source>YUV to RGB conversion matrix used by the renderer.</source>
        <translation>Matriz de conversão de YUV para RGB usada pelo renderizador.</translation>
    </message>
    <message>
        <source>Rec. 709 fits most HD content. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU decide. Takes effect on the next channel.</source>
        <translation>Rec. 709 atende à maioria do conteúdo HD. Somente os mecanismos 2.2 e 3.0 aplicam isto; o 4.0 deixa a GPU decidir. Vale a partir do próximo canal.</translation>
    </message>
    <message>
        <source>Color range</source>
        <translation>Faixa de cores</translation>
    </message>
    <message>
        <source>How luma and chroma levels map to display values.</source>
        <translation>Como os níveis de luma e croma são mapeados para os valores da tela.</translation>
    </message>
    <message>
        <source>Limited (16-235) matches broadcast video. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU decide. Takes effect on the next channel.</source>
        <translation>Limitado (16-235) corresponde ao vídeo de transmissão televisiva. Somente os mecanismos 2.2 e 3.0 aplicam isto; o 4.0 deixa a GPU decidir. Vale a partir do próximo canal.</translation>
    </message>
    <message>
        <source>Set password</source>
        <translation>Definir senha</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Senha parental</translation>
    </message>
    <message>
        <source>Lock categories behind a password. It is kept only on this device and applies to every playlist.</source>
        <translation>Bloquear categorias com uma senha. Ela fica somente neste dispositivo e vale para todas as playlists.</translation>
    </message>
    <message>
        <source>Email my password</source>
        <translation>Enviar minha senha por e-mail</translation>
    </message>
    <message>
        <source>Send the password to your account email if you forget it.</source>
        <translation>Enviar a senha para o e-mail da sua conta caso você a esqueça.</translation>
    </message>
    <message>
        <source>Remove protection</source>
        <translation>Remover proteção</translation>
    </message>
    <message>
        <source>Clear the password and unlock every category.</source>
        <translation>Apagar a senha e desbloquear todas as categorias.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Incorrect current password</source>
        <translation>Senha atual incorreta</translation>
    </message>
    <message>
        <source>Enter a password</source>
        <translation>Digite uma senha</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>As senhas não coincidem</translation>
    </message>
    <message>
        <source>Parental password updated</source>
        <translation>Senha parental atualizada</translation>
    </message>
    <message>
        <source>Parental password set</source>
        <translation>Senha parental definida</translation>
    </message>
    <message>
        <source>You need to be signed in to do that.</source>
        <translation>Você precisa estar conectado para fazer isso.</translation>
    </message>
    <message>
        <source>Sending your parental password to your email...</source>
        <translation>Enviando sua senha parental para o seu e-mail...</translation>
    </message>
    <message>
        <source>Sent. Check your email for your parental password.</source>
        <translation>Enviado. Verifique seu e-mail para obter sua senha parental.</translation>
    </message>
    <message>
        <source>Remove parental protection</source>
        <translation>Remover proteção parental</translation>
    </message>
    <message>
        <source>Enter your parental password to remove it and unlock every category.</source>
        <translation>Digite sua senha parental para removê-la e desbloquear todas as categorias.</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Senha incorreta</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>A senha está incorreta.</translation>
    </message>
    <message>
        <source>Parental protection removed</source>
        <translation>Proteção parental removida</translation>
    </message>
    <message>
        <source>Could not save the settings: the settings file cannot be written.</source>
        <translation>Não foi possível salvar as configurações: o arquivo de configurações não pode ser gravado.</translation>
    </message>
    <message>
        <source>Could not save the parental password: the settings file cannot be written.</source>
        <translation>Não foi possível salvar a senha do controle parental: o arquivo de configurações não pode ser gravado.</translation>
    </message>
    <message>
        <source>Could not remove the parental password: the settings file cannot be written.</source>
        <translation>Não foi possível remover a senha do controle parental: o arquivo de configurações não pode ser gravado.</translation>
    </message>
</context>
<context>
    <name>xui::Sidebar</name>
    <message>
        <source>Close menu</source>
        <translation>Fechar menu</translation>
    </message>
    <message>
        <source>Theme settings</source>
        <translation>Configurações de tema</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Playlists</translation>
    </message>
    <message>
        <source>Multi Screen</source>
        <translation>Multitela</translation>
    </message>
    <message>
        <source>Speed Test</source>
        <translation>Teste de velocidade</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>App Logs</source>
        <translation>Logs do aplicativo</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Sair da conta</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>Relatar um problema</translation>
    </message>
    <message>
        <source>Rate the App</source>
        <translation>Avaliar o aplicativo</translation>
    </message>
    <message>
        <source>App version: v%1 - </source>
        <translation>Versão do aplicativo: v%1 - </translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
</context>
<context>
    <name>xui::SleepTimerMenu</name>
    <message>
        <source>Sleep timer</source>
        <translation>Timer de desligamento</translation>
    </message>
    <message>
        <source>Stops in %1</source>
        <translation>Termina em %1</translation>
    </message>
    <message>
        <source>Playback stops when the timer ends.</source>
        <translation>A reprodução para quando o timer terminar.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Playback will stop in %1.</source>
        <translation>A reprodução vai parar em %1.</translation>
    </message>
    <message>
        <source>Sleep timer turned off.</source>
        <translation>Timer de desligamento desativado.</translation>
    </message>
</context>
<context>
    <name>xui::SpeedTestDialog</name>
    <message>
        <source>Speed test</source>
        <translation>Teste de velocidade</translation>
    </message>
    <message>
        <source>Ready when you are</source>
        <translation>Pronto quando você estiver</translation>
    </message>
    <message>
        <source>Server: EU-Central · Frankfurt</source>
        <translation>Servidor: EU-Central · Frankfurt</translation>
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
        <translation>Iniciar teste</translation>
    </message>
    <message>
        <source>Stop test</source>
        <translation>Parar teste</translation>
    </message>
    <message>
        <source>Measuring latency…</source>
        <translation>Medindo a latência…</translation>
    </message>
    <message>
        <source>Testing download…</source>
        <translation>Testando o download…</translation>
    </message>
    <message>
        <source>Testing upload…</source>
        <translation>Testando o upload…</translation>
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
        <translation>Testar novamente</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>O teste falhou</translation>
    </message>
</context>
<context>
    <name>xui::StreamProbeDialog</name>
    <message>
        <source>Stream info</source>
        <translation>Informações do stream</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Reading stream information for &quot;%1&quot;…</source>
        <translation>Lendo as informações do stream de &quot;%1&quot;…</translation>
    </message>
    <message>
        <source>Could not read stream information for this channel.</source>
        <translation>Não foi possível ler as informações do stream deste canal.</translation>
    </message>
    <message>
        <source>Stream info copied to clipboard.</source>
        <translation>Informações do stream copiadas para a área de transferência.</translation>
    </message>
    <message>
        <source>Could not read stream information for this movie.</source>
        <translation>Não foi possível ler as informações do stream deste filme.</translation>
    </message>
    <message>
        <source>Could not read stream information for this episode.</source>
        <translation>Não foi possível ler as informações do stream deste episódio.</translation>
    </message>
</context>
<context>
    <name>xui::SubtitlePreview</name>
    <message>
        <source>This is a subtitle preview</source>
        <translation>Esta é uma prévia da legenda</translation>
    </message>
</context>
<context>
    <name>xui::SyncChangesDialog</name>
    <message>
        <source>Live TV</source>
        <translation>TV ao vivo</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filmes</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Adicionados</translation>
    </message>
    <message>
        <source>Nothing added</source>
        <translation>Nada adicionado</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Removidos</translation>
    </message>
    <message>
        <source>Nothing removed</source>
        <translation>Nada removido</translation>
    </message>
    <message>
        <source>Sync changes</source>
        <translation>Alterações da sincronização</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>xui::TextInputMenu</name>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Selecionar tudo</translation>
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
        <translation>Digite o código de 6 dígitos.</translation>
    </message>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>Autenticação em dois fatores</translation>
    </message>
    <message>
        <source>Two-factor authentication</source>
        <translation>Autenticação em dois fatores</translation>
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
        <translation>Trailer</translation>
    </message>
    <message>
        <source>This trailer link cannot be opened.</source>
        <translation>Não é possível abrir este link de trailer.</translation>
    </message>
    <message>
        <source>The trailer could not be opened in a web browser.</source>
        <translation>Não foi possível abrir o trailer em um navegador da web.</translation>
    </message>
</context>
<context>
    <name>xui::UpdateDialog</name>
    <message>
        <source>Update Required</source>
        <translation>Atualização necessária</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Atualização disponível</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Baixando a atualização...</translation>
    </message>
    <message>
        <source>The update could not be installed</source>
        <translation>Não foi possível instalar a atualização</translation>
    </message>
    <message>
        <source>Open download page</source>
        <translation>Abrir a página de download</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Atualizar agora</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <translation>d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
    </message>
    <message>
        <source>Verifying download...</source>
        <translation>Verificando o download...</translation>
    </message>
    <message>
        <source>Starting installer...</source>
        <translation>Iniciando o instalador...</translation>
    </message>
    <message>
        <source>The installer was downloaded but could not be started. You can download the update manually from our website.</source>
        <translation>O instalador foi baixado, mas não pôde ser iniciado. Você pode baixar a atualização manualmente no nosso site.</translation>
    </message>
</context>
<context>
    <name>xui::WelcomeDialog</name>
    <message>
        <source>Welcome to Ombrix Player</source>
        <translation>Bem-vindo ao Ombrix Player</translation>
    </message>
    <message>
        <source>Choose your language and appearance. You can change these anytime in Settings.</source>
        <translation>Escolha seu idioma e a aparência. Você pode alterá-los a qualquer momento em Configurações.</translation>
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
        <translation>Cor de destaque</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Redefinir para os padrões</translation>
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
        <translation>Mostrar informações</translation>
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
        <translation>3 dias</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 dias</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 dias</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>A cada hora</translation>
    </message>
    <message>
        <source>Every 3 hours</source>
        <translation>A cada 3 horas</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>A cada 6 horas</translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation>A cada 12 horas</translation>
    </message>
    <message>
        <source>Every 24 hours (daily)</source>
        <translation>A cada 24 horas (diariamente)</translation>
    </message>
    <message>
        <source>Every 2 days</source>
        <translation>A cada 2 dias</translation>
    </message>
    <message>
        <source>Every 3 days</source>
        <translation>A cada 3 dias</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Toda semana</translation>
    </message>
    <message>
        <source>Auto (system timezone)</source>
        <translation>Automático (fuso horário do sistema)</translation>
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
        <translation>Alterações pendentes · clique em Salvar para aplicar</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Redefinir estes campos para os padrões; depois clique em Salvar para aplicar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>xui::detail</name>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1min</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1h %2min</translation>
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
        <translation>Episódio %1</translation>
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
        <translation>Limpar tudo</translation>
    </message>
</context>
</TS>
