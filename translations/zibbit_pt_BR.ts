<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ActivityViewController</name>
    <message>
        <source>Sent using Zibbit!</source>
        <translation>Enviado com o Zibbit!</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartilhar</translation>
    </message>
    <message>
        <source>Open in %1</source>
        <translation>Abrir no %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Save to Pictures</source>
        <translation>Salvar em Imagens</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Post to Facebook</source>
        <translation>Publicar no Facebook</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Could not prepare the file</source>
        <translation>Não foi possível preparar o arquivo</translation>
    </message>
    <message>
        <source>The pictures folder cannot be written</source>
        <translation>Não é possível gravar na pasta de imagens</translation>
    </message>
    <message>
        <source>Saved to Pictures</source>
        <translation>Salvo em Imagens</translation>
    </message>
</context>
<context>
    <name>AlertController</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Your settings could not be opened and will not be kept</source>
        <translation>Não foi possível abrir suas configurações, e elas não serão mantidas</translation>
    </message>
</context>
<context>
    <name>AppViewController</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
</context>
<context>
    <name>AssetBytes</name>
    <message>
        <source>The server&apos;s answer is not an %1 file.</source>
        <translation>A resposta do servidor não é um arquivo %1.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is not a %1 file.</source>
        <translation>A resposta do servidor não é um arquivo %1.</translation>
    </message>
    <message>
        <source>The %1 file arrived incomplete: it ends before its own structure does.</source>
        <translation>O arquivo %1 chegou incompleto: ele termina antes da sua própria estrutura.</translation>
    </message>
    <message>
        <source>The %1 file has unexpected bytes after its end.</source>
        <translation>O arquivo %1 tem bytes inesperados depois do seu fim.</translation>
    </message>
    <message>
        <source>The %1 file is damaged.</source>
        <translation>O arquivo %1 está danificado.</translation>
    </message>
</context>
<context>
    <name>AssetDownloader</name>
    <message>
        <source>Download Error</source>
        <translation>Erro ao baixar</translation>
    </message>
    <message>
        <source>The download folder %1 cannot be created.</source>
        <translation>Não é possível criar a pasta de downloads %1.</translation>
    </message>
    <message>
        <source>The download ended without its file.</source>
        <translation>O download terminou sem o seu arquivo.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--set needs a set number</source>
        <translation>--set precisa de um número de coleção</translation>
    </message>
    <message>
        <source>not a set number: %1</source>
        <translation>não é um número de coleção: %1</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>um de %1</translation>
    </message>
    <message>
        <source>--tone needs a skin tone: %1</source>
        <translation>--tone precisa de um tom de pele: %1</translation>
    </message>
    <message>
        <source>not a skin tone: %1 (%2)</source>
        <translation>não é um tom de pele: %1 (%2)</translation>
    </message>
    <message>
        <source>unknown option for list: %1</source>
        <translation>opção desconhecida para list: %1</translation>
    </message>
    <message>
        <source>not a configuration (FILETYPE,SIZE,TYPE): %1</source>
        <translation>não é uma configuração (TIPOARQUIVO,TAMANHO,ESTILO): %1</translation>
    </message>
    <message>
        <source>unknown or incomplete option for prefetch: %1</source>
        <translation>opção desconhecida ou incompleta para prefetch: %1</translation>
    </message>
    <message>
        <source>--set and --all exclude each other</source>
        <translation>--set e --all se excluem</translation>
    </message>
    <message>
        <source>send takes a tobble name and --to SERVICE</source>
        <translation>send precisa de um nome de tobble e --to SERVIÇO</translation>
    </message>
    <message>
        <source>not a sharing service: %1</source>
        <translation>não é um serviço de compartilhamento: %1</translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation>comando desconhecido: %1</translation>
    </message>
    <message>
        <source>not a URL: %1</source>
        <translation>não é uma URL: %1</translation>
    </message>
    <message>
        <source>serve-clipboard takes --type MIME FILE</source>
        <translation>serve-clipboard precisa de --type MIME ARQUIVO</translation>
    </message>
    <message>
        <source>zibbit: the catalog could not be read: %1</source>
        <translation>zibbit: não foi possível ler o catálogo: %1</translation>
    </message>
    <message>
        <source>zibbit: there is no set %1; the catalog has sets 0 to %2</source>
        <translation>zibbit: não existe a coleção %1; o catálogo tem as coleções 0 a %2</translation>
    </message>
    <message>
        <source>zibbit: there is no tobble named %1 (zibbit list shows them)</source>
        <translation>zibbit: não existe tobble chamado %1 (zibbit list mostra todos)</translation>
    </message>
    <message>
        <source>--background-fetch takes no arguments</source>
        <translation>--background-fetch não aceita argumentos</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>opção desconhecida: %1</translation>
    </message>
    <message>
        <source>zibbit: %1 (see zibbit --help)</source>
        <translation>zibbit: %1 (veja zibbit --help)</translation>
    </message>
    <message>
        <source>zibbit: this request needs the app window</source>
        <translation>zibbit: este pedido precisa da janela do app</translation>
    </message>
    <message>
        <source>zibbit: the settings cannot be read: %1</source>
        <translation>zibbit: não é possível ler as configurações: %1</translation>
    </message>
    <message>
        <source>--search needs the words to look for</source>
        <translation>--search precisa das palavras a buscar</translation>
    </message>
    <message>
        <source>--set and --search exclude each other: search looks in every set</source>
        <translation>--set e --search se excluem: a busca procura em todas as coleções</translation>
    </message>
    <message>
        <source>%1 takes one tobble name</source>
        <translation>%1 precisa de um só nome de tobble</translation>
    </message>
    <message>
        <source>zibbit: searching without synonyms: %1</source>
        <translation>zibbit: buscando sem sinônimos: %1</translation>
    </message>
    <message>
        <source>zibbit: no tobble matches %1</source>
        <translation>zibbit: nenhum tobble corresponde a %1</translation>
    </message>
    <message>
        <source>zibbit: %1 is not pinned</source>
        <translation>zibbit: %1 não está fixado</translation>
    </message>
    <message>
        <source>✔ %1 is pinned already</source>
        <translation>✔ %1 já está fixado</translation>
    </message>
    <message>
        <source>zibbit: %1 could not be pinned: %2</source>
        <translation>zibbit: não foi possível fixar %1: %2</translation>
    </message>
    <message>
        <source>zibbit: %1 could not be unpinned: %2</source>
        <translation>zibbit: não foi possível desafixar %1: %2</translation>
    </message>
    <message>
        <source>✔ %1 is pinned to the favorites</source>
        <translation>✔ %1 está fixado nos favoritos</translation>
    </message>
    <message>
        <source>✔ %1 is no longer pinned</source>
        <translation>✔ %1 não está mais fixado</translation>
    </message>
    <message>
        <source>pick takes no arguments</source>
        <translation>pick não aceita argumentos</translation>
    </message>
    <message>
        <source>Usage: zibbit [URL...]
       zibbit list [--set N | --search WORDS] [--tone TONE] [--json]
       zibbit prefetch [--set N | --all] [--config FILETYPE,SIZE,TYPE]
       zibbit send NAME --to SERVICE
       zibbit pick
       zibbit pin NAME | unpin NAME
       zibbit --background-fetch
       zibbit --help | --version

Without a command, starts Zibbit (or hands each URL, in order, to the Zibbit already running).

Commands:
  list          the tobbles of every set; set 0 is the favorites set, where
                pinned tobbles stand first and are marked
    --set N     only set N
    --search WORDS  the tobbles of every set that match, best first, as the
                search field finds them; status 1 when none does
    --tone TONE only this skin tone of each design with tones, as the grid shows
                it: all, yellow, light, medium-light, medium, medium-dark, dark
    --json      as JSON: an array of sets, each an array of tobbles with their
                design and skin tone
  prefetch      download the files of a set (all sets by default) for use offline
    --config    only this variant, for example gif,facebook,matted; by default the
                variants the sharing services send
  send          send a tobble as a tap on a sharing service does (downloading it
                first when needed) and make it the first favorite. SERVICE is one
                of copyGif, copyVideo, downloadGif, downloadVideo (into the
                pictures folder), facebook, snapchat, instagram, tiktok; or one
                of ios (the share sheet), iMessage, messenger, whatsapp, email,
                which Zibbit&apos;s window shows (Zibbit is started when needed)
  pick          a small window to find a tobble by a word and copy it as a GIF
                with Enter (the running Zibbit shows it, when one runs)
  pin           keep a tobble first in the favorites, after those pinned before;
                sends never push it out
  unpin         let it move with the sends again, from the front
  --background-fetch  check the store for a newer version once; a desktop notice
                and the launcher badge tell about one

Environment:
  ZIBBIT_BUNDLE_DIR   another folder of bundled resources
  ZIBBIT_LOG_LEVEL    verbose, debug, info, warning, error or severe (the default)
  ZIBBIT_ASSET_HOST   another asset server host, for example localhost:8443
  ZIBBIT_CA_FILE      a certificate authority to trust besides the system&apos;s
</source>
        <translation>Uso: zibbit [URL...]
     zibbit list [--set N | --search PALAVRAS] [--tone TOM] [--json]
     zibbit prefetch [--set N | --all] [--config TIPOARQUIVO,TAMANHO,ESTILO]
     zibbit send NOME --to SERVIÇO
     zibbit pick
     zibbit pin NOME | unpin NOME
     zibbit --background-fetch
     zibbit --help | --version

Sem comando, abre o Zibbit (ou passa cada URL, em ordem, ao Zibbit que já está aberto).

Comandos:
  list          os tobbles de cada coleção; a coleção 0 é a dos favoritos, onde
                os tobbles fixados vêm primeiro e ficam marcados
    --set N     só a coleção N
    --search PALAVRAS  os tobbles de todas as coleções que correspondem, os
                melhores primeiro, como o campo de busca os encontra; status 1
                quando nenhum corresponde
    --tone TOM  só este tom de pele de cada desenho que tem tons, como a grade o
                mostra: all, yellow, light, medium-light, medium, medium-dark, dark
    --json      como JSON: uma lista de coleções, cada uma uma lista de tobbles com
                seu desenho e tom de pele
  prefetch      baixar os arquivos de uma coleção (de todas por padrão) para usar
                sem internet
    --config    só esta variante, por exemplo gif,facebook,matted; por padrão as
                variantes que os serviços de compartilhamento enviam
  send          enviar um tobble como um toque num serviço de compartilhamento faz
                (baixando-o antes se preciso) e torná-lo o primeiro favorito.
                SERVIÇO é um de copyGif, copyVideo, downloadGif, downloadVideo (na
                pasta de imagens), facebook, snapchat, instagram, tiktok; ou um de
                ios (o menu de compartilhar), iMessage, messenger, whatsapp, email,
                que a janela do Zibbit mostra (o Zibbit é aberto se preciso)
  pick          uma janela pequena para achar um tobble por uma palavra e copiá-lo
                como GIF com Enter (o Zibbit aberto a mostra, se houver um)
  pin           manter um tobble no início dos favoritos, depois dos fixados
                antes; os envios nunca o tiram de lá
  unpin         deixar que ele volte a andar com os envios, a partir do início
  --background-fetch  procurar uma vez na loja uma versão mais nova; um aviso da
                área de trabalho e o selo do lançador avisam dela

Ambiente:
  ZIBBIT_BUNDLE_DIR   outra pasta de recursos incluídos
  ZIBBIT_LOG_LEVEL    verbose, debug, info, warning, error ou severe (o padrão)
  ZIBBIT_ASSET_HOST   outro servidor de arquivos, por exemplo localhost:8443
  ZIBBIT_CA_FILE      uma autoridade certificadora confiável além das do sistema
</translation>
    </message>
    <message>
        <source>SET</source>
        <translation>COLEÇÃO</translation>
    </message>
    <message>
        <source>ROW</source>
        <translation>LINHA</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>DESCRIÇÃO</translation>
    </message>
    <message>
        <source>TONES</source>
        <translation>TONS</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <source>pinned</source>
        <translation>fixado</translation>
    </message>
</context>
<context>
    <name>CurlTransfer</name>
    <message>
        <source>The request was cancelled.</source>
        <translation>A solicitação foi cancelada.</translation>
    </message>
    <message>
        <source>cannot start a request</source>
        <translation>não é possível iniciar uma solicitação</translation>
    </message>
    <message>
        <source>The file is larger than %1 bytes, the most accepted for it.</source>
        <translation>O arquivo é maior que %1 bytes, o máximo aceito para ele.</translation>
    </message>
    <message>
        <source>The download timed out: the server did not answer in full within %1 s.</source>
        <translation>O download expirou: o servidor não respondeu por completo em %1 s.</translation>
    </message>
    <message>
        <source>Response status code was unacceptable: %1.</source>
        <translation>O código de status da resposta não era aceitável: %1.</translation>
    </message>
    <message>
        <source>Response content type &quot;%1&quot; was unacceptable.</source>
        <translation>O tipo de conteúdo da resposta “%1” não era aceitável.</translation>
    </message>
    <message>
        <source>%1 while saving %2 to %3</source>
        <translation>%1 ao salvar %2 em %3</translation>
    </message>
</context>
<context>
    <name>FavoritePin</name>
    <message>
        <source>Unpin</source>
        <translation>Desafixar</translation>
    </message>
    <message>
        <source>Pin to Favorites</source>
        <translation>Fixar nos Favoritos</translation>
    </message>
    <message>
        <source>%1 could not be unpinned: %2</source>
        <translation>Não foi possível desafixar %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be pinned: %2</source>
        <translation>Não foi possível fixar %1: %2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
</context>
<context>
    <name>GridZoomButton</name>
    <message>
        <source>Sticker Size</source>
        <translation>Tamanho das figurinhas</translation>
    </message>
</context>
<context>
    <name>HttpModuleClient</name>
    <message>
        <source>Nothing can be downloaded: the network module could not be loaded (%1).</source>
        <translation>Não é possível baixar nada: o módulo de rede não pôde ser carregado (%1).</translation>
    </message>
</context>
<context>
    <name>HudOverlay</name>
    <message>
        <source>Working…</source>
        <translation>Trabalhando…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>LinuxFacebookKit</name>
    <message>
        <source>Only secure web links can be shared.</source>
        <translation>Só links seguros da web podem ser compartilhados.</translation>
    </message>
    <message>
        <source>No web browser could be started to share the link.</source>
        <translation>Nenhum navegador pôde ser aberto para compartilhar o link.</translation>
    </message>
</context>
<context>
    <name>LinuxReviewPrompt</name>
    <message>
        <source>Enjoying Zibbit?</source>
        <translation>Está gostando do Zibbit?</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Avaliar</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
</context>
<context>
    <name>LinuxSnapchatKit</name>
    <message>
        <source>Snapchat is not installed.</source>
        <translation>O Snapchat não está instalado.</translation>
    </message>
    <message>
        <source>Snapchat could not be started.</source>
        <translation>Não foi possível abrir o Snapchat.</translation>
    </message>
</context>
<context>
    <name>LinuxTikTokKit</name>
    <message>
        <source>The TikTok app could not be started.</source>
        <translation>Não foi possível abrir o app do TikTok.</translation>
    </message>
    <message>
        <source>The TikTok app is not installed.</source>
        <translation>O app do TikTok não está instalado.</translation>
    </message>
</context>
<context>
    <name>MediaModule</name>
    <message>
        <source>The help pages and the demo video could not be loaded (%1).</source>
        <translation>Não foi possível carregar as páginas de ajuda e o vídeo de demonstração (%1).</translation>
    </message>
    <message>
        <source>The help pages and the demo video are not installed (%1 is not in %2). Install the package zibbit-help to use them.</source>
        <translation>As páginas de ajuda e o vídeo de demonstração não estão instalados (%1 não está em %2). Instale o pacote zibbit-help para usá-los.</translation>
    </message>
</context>
<context>
    <name>NavigationController</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Navigation bar</source>
        <translation>Barra de navegação</translation>
    </message>
</context>
<context>
    <name>NotificationController</name>
    <message>
        <source>Zibbit Update Available!</source>
        <translation>Atualização do Zibbit disponível!</translation>
    </message>
    <message>
        <source>Get ready! New Zibbit update is now available!</source>
        <translation>Prepare-se! Uma nova atualização do Zibbit já está disponível!</translation>
    </message>
</context>
<context>
    <name>OpenInMenu</name>
    <message>
        <source>Open “%1” in</source>
        <translation>Abrir “%1” no</translation>
    </message>
    <message>
        <source>No application on this computer opens this file.</source>
        <translation>Nenhum aplicativo deste computador abre este arquivo.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>OptionsViewController</name>
    <message>
        <source>Where Are The iMessage Stickers?</source>
        <translation>Cadê as figurinhas do iMessage?</translation>
    </message>
    <message>
        <source>How Do I Stick Them?</source>
        <translation>Como eu uso as figurinhas?</translation>
    </message>
    <message>
        <source>Invite Friends</source>
        <translation>Convidar amigos</translation>
    </message>
    <message>
        <source> Share Zibbit</source>
        <translation> Compartilhar o Zibbit</translation>
    </message>
    <message>
        <source>Rate Us</source>
        <translation>Avalie-nos</translation>
    </message>
    <message>
        <source>Minimize Install Size</source>
        <translation>Reduzir o tamanho da instalação</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidade</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Termos</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Zibbit Support</source>
        <translation>Suporte do Zibbit</translation>
    </message>
    <message>
        <source>Send us your issue!</source>
        <translation>Conte-nos o seu problema!</translation>
    </message>
    <message>
        <source>Invite via Email</source>
        <translation>Convidar por e-mail</translation>
    </message>
    <message>
        <source>Invite via iMessage</source>
        <translation>Convidar pelo iMessage</translation>
    </message>
    <message>
        <source>Copy Invite Link</source>
        <translation>Copiar link de convite</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Check out Zibbit!</source>
        <translation>Conheça o Zibbit!</translation>
    </message>
    <message>
        <source>Hey - Check out Zibbit

%1</source>
        <translation>Oi! Conheça o Zibbit

%1</translation>
    </message>
    <message>
        <source>Check out Zibbit! %1</source>
        <translation>Conheça o Zibbit! %1</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Indisponível</translation>
    </message>
    <message>
        <source>Cache Cleared</source>
        <translation>Cache limpo</translation>
    </message>
    <message>
        <source>Your cache has been cleared</source>
        <translation>Seu cache foi limpo</translation>
    </message>
    <message>
        <source>Reduce Motion</source>
        <translation>Reduzir movimento</translation>
    </message>
    <message>
        <source>Paste After Picking</source>
        <translation>Colar ao escolher</translation>
    </message>
</context>
<context>
    <name>PickerViewController</name>
    <message>
        <source>Tobbles to Pick</source>
        <translation>Tobbles para escolher</translation>
    </message>
    <message>
        <source>No favorites yet: type to search</source>
        <translation>Ainda não há favoritos: digite para buscar</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Buscando…</translation>
    </message>
</context>
<context>
    <name>PickerWindow</name>
    <message>
        <source>Pick a Tobble</source>
        <translation>Escolher um tobble</translation>
    </message>
</context>
<context>
    <name>PicturesFolderLibrary</name>
    <message>
        <source>no pictures folder is set (XDG_PICTURES_DIR, or the one xdg-user-dirs names)</source>
        <translation>nenhuma pasta de imagens definida (XDG_PICTURES_DIR, ou a que o xdg-user-dirs indica)</translation>
    </message>
    <message>
        <source>the pictures folder %1 is not writable</source>
        <translation>não é possível gravar na pasta de imagens %1</translation>
    </message>
    <message>
        <source>the pictures folder %1 is a file, not a folder</source>
        <translation>a pasta de imagens %1 é um arquivo, não uma pasta</translation>
    </message>
    <message>
        <source>the pictures folder %1 cannot be made: %2 is a file, not a folder</source>
        <translation>não é possível criar a pasta de imagens %1: %2 é um arquivo, não uma pasta</translation>
    </message>
    <message>
        <source>the pictures folder %1 cannot be made: %2 is not writable</source>
        <translation>não é possível criar a pasta de imagens %1: não é possível gravar em %2</translation>
    </message>
    <message>
        <source>refusing the album %1: it is a link or not a folder</source>
        <translation>o álbum %1 foi recusado: é um link ou não é uma pasta</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>cannot write to %1: %2</source>
        <translation>não é possível gravar em %1: %2</translation>
    </message>
    <message>
        <source>%1 while saving %2 to %3</source>
        <translation>%1 ao salvar %2 em %3</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <translation>não é possível salvar %1: %2</translation>
    </message>
    <message>
        <source>no free name for %1</source>
        <translation>nenhum nome livre para %1</translation>
    </message>
    <message>
        <source>not an album name: %1</source>
        <translation>não é um nome de álbum: %1</translation>
    </message>
    <message>
        <source>cannot create the album %1: it cannot be made, or is a link or a file</source>
        <translation>não é possível criar o álbum %1: ele não pode ser criado, ou é um link ou um arquivo</translation>
    </message>
</context>
<context>
    <name>PlayerViewController</name>
    <message>
        <source>Video player</source>
        <translation>Player de vídeo</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>PrefetchCommand</name>
    <message>
        <source>already local</source>
        <translation>já local</translation>
    </message>
    <message>
        <source>downloaded</source>
        <translation>baixado</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>falhou: %1</translation>
    </message>
    <message>
        <source>%1 downloaded, %2 already local, %3 failed</source>
        <translation>%1 baixados, %2 já locais, %3 falharam</translation>
    </message>
    <message>
        <source>zibbit: %1 of %2 files could not be downloaded</source>
        <translation>zibbit: não foi possível baixar %1 de %2 arquivos</translation>
    </message>
</context>
<context>
    <name>PrivateAttachment</name>
    <message>
        <source>no private temporary folder: %1</source>
        <translation>nenhuma pasta temporária privada: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>The file could not be prepared for sending.</source>
        <translation>Não foi possível preparar o arquivo para envio.</translation>
    </message>
</context>
<context>
    <name>RunningAppLauncher</name>
    <message>
        <source>Zibbit was started for this, but it was stopped by a signal (%1) before it answered (it needs a display; run zibbit to see what it says)</source>
        <translation>O Zibbit foi iniciado para isso, mas foi interrompido por um sinal (%1) antes de responder (ele precisa de uma tela; execute zibbit para ver o que ele diz)</translation>
    </message>
    <message>
        <source>Zibbit was started for this, but it ended with status %1 before it answered (it needs a display; run zibbit to see what it says)</source>
        <translation>O Zibbit foi iniciado para isso, mas terminou com o status %1 antes de responder (ele precisa de uma tela; execute zibbit para ver o que ele diz)</translation>
    </message>
    <message>
        <source>no Zibbit runs, and it could not be started: %1</source>
        <translation>nenhum Zibbit está em execução, e não foi possível iniciá-lo: %1</translation>
    </message>
    <message>
        <source>Zibbit was started for this, but did not answer within %1 s, so it was stopped (run zibbit to see what it says)</source>
        <translation>O Zibbit foi iniciado para isso, mas não respondeu em %1 s, então foi interrompido (execute zibbit para ver o que ele diz)</translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <source>Search Tobbles</source>
        <translation>Buscar tobbles</translation>
    </message>
    <message>
        <source>No tobble matches “%1”.</source>
        <translation>Nenhum tobble corresponde a “%1”.</translation>
    </message>
    <message>
        <source>1 tobble found</source>
        <translation>1 tobble encontrado</translation>
    </message>
    <message>
        <source>%1 tobbles found</source>
        <translation>%1 tobbles encontrados</translation>
    </message>
</context>
<context>
    <name>SearchResultsViewController</name>
    <message>
        <source>Search Results</source>
        <translation>Resultados da busca</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Buscando…</translation>
    </message>
</context>
<context>
    <name>SendCommand</name>
    <message>
        <source>cannot send to %1: no application on this desktop takes it (none opens %2 links)</source>
        <translation>não é possível enviar para %1: nenhum aplicativo desta área de trabalho o aceita (nenhum abre links %2)</translation>
    </message>
</context>
<context>
    <name>SettingsViewController</name>
    <message>
        <source>Sticker Size</source>
        <translation>Tamanho das figurinhas</translation>
    </message>
    <message>
        <source>Three stickers across</source>
        <translation>Três figurinhas por linha</translation>
    </message>
    <message>
        <source>Four stickers across</source>
        <translation>Quatro figurinhas por linha</translation>
    </message>
</context>
<context>
    <name>ShareDelegateViewController</name>
    <message>
        <source>Add the tobble to your message</source>
        <translation>Adicione o tobble à sua mensagem</translation>
    </message>
    <message>
        <source>The message app cannot receive files from Zibbit. The tobble is saved as:
%1</source>
        <translation>O app de mensagens não pode receber arquivos do Zibbit. O tobble foi salvo como:
%1</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>The mail program could not be started.</source>
        <translation>Não foi possível abrir o programa de e-mail.</translation>
    </message>
    <message>
        <source>Sent using Zibbit!</source>
        <translation>Enviado com o Zibbit!</translation>
    </message>
</context>
<context>
    <name>ShareRequest</name>
    <message>
        <source>Zibbit offers no %1 on this desktop</source>
        <translation>O Zibbit não oferece %1 nesta área de trabalho</translation>
    </message>
    <message>
        <source>there is no tobble named %1</source>
        <translation>não existe tobble chamado %1</translation>
    </message>
    <message>
        <source>Zibbit could not show the share screen</source>
        <translation>O Zibbit não conseguiu mostrar a tela de compartilhar</translation>
    </message>
    <message>
        <source>Zibbit shows the share screen of %1 and chooses %2</source>
        <translation>O Zibbit mostra a tela de compartilhar de %1 e escolhe %2</translation>
    </message>
</context>
<context>
    <name>ShareViewController</name>
    <message>
        <source>Share</source>
        <translation>Compartilhar</translation>
    </message>
</context>
<context>
    <name>SharingCollectionViewController</name>
    <message>
        <source>Sharing services</source>
        <translation>Serviços de compartilhamento</translation>
    </message>
</context>
<context>
    <name>SharingCollectionViewHeader</name>
    <message>
        <source>Send it to</source>
        <translation>Enviar para</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>SharingManager</name>
    <message>
        <source>Snapchat Error</source>
        <translation>Erro no Snapchat</translation>
    </message>
    <message>
        <source>Facebook Error</source>
        <translation>Erro no Facebook</translation>
    </message>
    <message>
        <source>GIF Downloaded!</source>
        <translation>GIF baixado!</translation>
    </message>
    <message>
        <source>Video Downloaded!</source>
        <translation>Vídeo baixado!</translation>
    </message>
    <message>
        <source>Zibbit Saved!</source>
        <translation>Zibbit salvo!</translation>
    </message>
    <message>
        <source>GIF Copied!</source>
        <translation>GIF copiado!</translation>
    </message>
    <message>
        <source>Video Copied!</source>
        <translation>Vídeo copiado!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Could not copy to the clipboard</source>
        <translation>Não foi possível copiar para a área de transferência</translation>
    </message>
    <message>
        <source>Zibbit requires access to your Photo Library to save</source>
        <translation>O Zibbit precisa de acesso às suas imagens para salvar</translation>
    </message>
    <message>
        <source>TikTok Error</source>
        <translation>Erro no TikTok</translation>
    </message>
    <message>
        <source>error code %1</source>
        <translation>código de erro %1</translation>
    </message>
</context>
<context>
    <name>SharingService</name>
    <message>
        <source>Copy
Gif</source>
        <translation>Copiar
GIF</translation>
    </message>
    <message>
        <source>Copy
Video</source>
        <translation>Copiar
vídeo</translation>
    </message>
    <message>
        <source>Download
Gif</source>
        <translation>Salvar
GIF</translation>
    </message>
    <message>
        <source>Download
Video</source>
        <translation>Salvar
vídeo</translation>
    </message>
    <message>
        <source>Share
</source>
        <translation>Compartilhar
</translation>
    </message>
    <message>
        <source>Snapchat
</source>
        <translation>Snapchat
</translation>
    </message>
    <message>
        <source>Messages
</source>
        <translation>Mensagens
</translation>
    </message>
    <message>
        <source>Facebook
</source>
        <translation>Facebook
</translation>
    </message>
    <message>
        <source>Messenger
</source>
        <translation>Messenger
</translation>
    </message>
    <message>
        <source>Instagram
</source>
        <translation>Instagram
</translation>
    </message>
    <message>
        <source>WhatsApp
</source>
        <translation>WhatsApp
</translation>
    </message>
    <message>
        <source>Email
</source>
        <translation>E-mail
</translation>
    </message>
    <message>
        <source>Twitter
</source>
        <translation>Twitter
</translation>
    </message>
    <message>
        <source>TikTok
</source>
        <translation>TikTok
</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>no Zibbit of this user runs</source>
        <translation>nenhum Zibbit deste usuário está em execução</translation>
    </message>
    <message>
        <source>the bus name %1 is held by another user (uid %2); nothing was handed to it</source>
        <translation>o nome de barramento %1 pertence a outro usuário (uid %2); nada foi entregue a ele</translation>
    </message>
    <message>
        <source>no private folder for the single-instance socket: %1</source>
        <translation>nenhuma pasta privada para o socket de instância única: %1</translation>
    </message>
    <message>
        <source>the URL is longer than %1 bytes</source>
        <translation>a URL tem mais de %1 bytes</translation>
    </message>
    <message>
        <source>the running Zibbit did not take the URL: %1</source>
        <translation>o Zibbit em execução não aceitou a URL: %1</translation>
    </message>
    <message>
        <source>no running Zibbit of this user answered</source>
        <translation>nenhum Zibbit em execução deste usuário respondeu</translation>
    </message>
    <message>
        <source>the running Zibbit did not answer: %1</source>
        <translation>o Zibbit em execução não respondeu: %1</translation>
    </message>
    <message>
        <source>the running Zibbit did not answer</source>
        <translation>o Zibbit em execução não respondeu</translation>
    </message>
    <message>
        <source>Zibbit takes shares from its own user only</source>
        <translation>O Zibbit só aceita compartilhamentos do próprio usuário</translation>
    </message>
    <message>
        <source>Zibbit is not ready for shares</source>
        <translation>O Zibbit não está pronto para compartilhar</translation>
    </message>
    <message>
        <source>the tobble name is longer than %1 bytes</source>
        <translation>o nome do tobble tem mais de %1 bytes</translation>
    </message>
    <message>
        <source>the service name is longer than %1 bytes</source>
        <translation>o nome do serviço tem mais de %1 bytes</translation>
    </message>
</context>
<context>
    <name>SkinToneBarButton</name>
    <message>
        <source>Skin Tones</source>
        <translation>Tons de pele</translation>
    </message>
    <message>
        <source>Showing: %1</source>
        <translation>Mostrando: %1</translation>
    </message>
</context>
<context>
    <name>SkinToneRow</name>
    <message>
        <source>Skin tone of this tobble</source>
        <translation>Tom de pele deste tobble</translation>
    </message>
</context>
<context>
    <name>SkinToneViewController</name>
    <message>
        <source>Choose a skin tone</source>
        <translation>Escolha um tom de pele</translation>
    </message>
    <message>
        <source>Skin Tones</source>
        <translation>Tons de pele</translation>
    </message>
</context>
<context>
    <name>SkinTones</name>
    <message>
        <source>All Tones</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Medium-Light</source>
        <translation>Médio-claro</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Medium-Dark</source>
        <translation>Médio-escuro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
</context>
<context>
    <name>StoreVersionChecker</name>
    <message>
        <source>The store&apos;s answer is not a release record.</source>
        <translation>A resposta da loja não é um registro de versão.</translation>
    </message>
    <message>
        <source>No new update available.</source>
        <translation>Nenhuma atualização nova disponível.</translation>
    </message>
    <message>
        <source>The new version was released too recently.</source>
        <translation>A nova versão foi lançada há muito pouco tempo.</translation>
    </message>
    <message>
        <source>The user skipped this version.</source>
        <translation>O usuário pulou esta versão.</translation>
    </message>
    <message>
        <source>An update was reported within the check period.</source>
        <translation>Uma atualização já foi informada dentro do período de verificação.</translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>Sets</source>
        <translation>Coleções</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Love</source>
        <translation>Amor</translation>
    </message>
    <message>
        <source>Angry</source>
        <translation>Bravo</translation>
    </message>
    <message>
        <source>Happy</source>
        <translation>Feliz</translation>
    </message>
    <message>
        <source>Whoa</source>
        <translation>Uau</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>Animais</translation>
    </message>
    <message>
        <source>Poo</source>
        <translation>Cocô</translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>Coleção %1</translation>
    </message>
</context>
<context>
    <name>TabBarController</name>
    <message>
        <source>Zibbit cannot show its stickers: its catalog could not be read.</source>
        <translation>O Zibbit não consegue mostrar suas figurinhas: não foi possível ler o catálogo.</translation>
    </message>
    <message>
        <source>Search Tobbles</source>
        <translation>Buscar tobbles</translation>
    </message>
</context>
<context>
    <name>TintView</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>TobbleDrag</name>
    <message>
        <source>Not Dropped Yet</source>
        <translation>Ainda não foi solto</translation>
    </message>
    <message>
        <source>%1 is still downloading: drop it again in a moment</source>
        <translation>%1 ainda está sendo baixado: solte de novo daqui a pouco</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Falha ao baixar</translation>
    </message>
    <message>
        <source>%1 could not be downloaded: %2</source>
        <translation>Não foi possível baixar %1: %2</translation>
    </message>
</context>
<context>
    <name>Tobbles</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Your favorites could not be saved</source>
        <translation>Não foi possível salvar seus favoritos</translation>
    </message>
</context>
<context>
    <name>TobblesCollectionViewController</name>
    <message>
        <source>Tobbles</source>
        <translation>Tobbles</translation>
    </message>
    <message>
        <source>Larger Stickers</source>
        <translation>Figurinhas maiores</translation>
    </message>
    <message>
        <source>Smaller Stickers</source>
        <translation>Figurinhas menores</translation>
    </message>
    <message>
        <source>Sticker Size as at First</source>
        <translation>Tamanho original das figurinhas</translation>
    </message>
</context>
<context>
    <name>WebViewController</name>
    <message>
        <source>Help page</source>
        <translation>Página de ajuda</translation>
    </message>
</context>
<context>
    <name>XTestPasteKeystroke</name>
    <message>
        <source>Only on X11: Wayland lets no app type into another app&apos;s window, so a picked tobble is only copied.</source>
        <translation>Só no X11: o Wayland não deixa um app digitar na janela de outro, então o tobble escolhido é apenas copiado.</translation>
    </message>
    <message>
        <source>This X server lets no app type keys (it lacks XTEST), so a picked tobble is only copied.</source>
        <translation>Este servidor X não deixa apps digitarem teclas (falta-lhe o XTEST), então o tobble escolhido é apenas copiado.</translation>
    </message>
    <message>
        <source>No window had the keyboard before the picker, so nothing was pasted.</source>
        <translation>Nenhuma janela tinha o teclado antes do seletor, então nada foi colado.</translation>
    </message>
    <message>
        <source>The window to paste into has closed, so nothing was pasted.</source>
        <translation>A janela onde colar foi fechada, então nada foi colado.</translation>
    </message>
    <message>
        <source>The keyboard has no Ctrl or V key, so nothing was pasted.</source>
        <translation>O teclado não tem tecla Ctrl ou V, então nada foi colado.</translation>
    </message>
</context>
</TS>
