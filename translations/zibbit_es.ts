<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ActivityViewController</name>
    <message>
        <source>Sent using Zibbit!</source>
        <translation>¡Enviado con Zibbit!</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Open in %1</source>
        <translation>Abrir en %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Save to Pictures</source>
        <translation>Guardar en Imágenes</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Post to Facebook</source>
        <translation>Publicar en Facebook</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Could not prepare the file</source>
        <translation>No se pudo preparar el archivo</translation>
    </message>
    <message>
        <source>The pictures folder cannot be written</source>
        <translation>No se puede escribir en la carpeta de imágenes</translation>
    </message>
    <message>
        <source>Saved to Pictures</source>
        <translation>Guardado en Imágenes</translation>
    </message>
</context>
<context>
    <name>AlertController</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Your settings could not be opened and will not be kept</source>
        <translation>No se pudieron abrir tus ajustes y no se conservarán</translation>
    </message>
</context>
<context>
    <name>AppViewController</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
</context>
<context>
    <name>AssetBytes</name>
    <message>
        <source>The server&apos;s answer is not an %1 file.</source>
        <translation>La respuesta del servidor no es un archivo %1.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is not a %1 file.</source>
        <translation>La respuesta del servidor no es un archivo %1.</translation>
    </message>
    <message>
        <source>The %1 file arrived incomplete: it ends before its own structure does.</source>
        <translation>El archivo %1 llegó incompleto: termina antes que su propia estructura.</translation>
    </message>
    <message>
        <source>The %1 file has unexpected bytes after its end.</source>
        <translation>El archivo %1 tiene bytes inesperados después de su final.</translation>
    </message>
    <message>
        <source>The %1 file is damaged.</source>
        <translation>El archivo %1 está dañado.</translation>
    </message>
</context>
<context>
    <name>AssetDownloader</name>
    <message>
        <source>Download Error</source>
        <translation>Error de descarga</translation>
    </message>
    <message>
        <source>The download folder %1 cannot be created.</source>
        <translation>No se puede crear la carpeta de descargas %1.</translation>
    </message>
    <message>
        <source>The download ended without its file.</source>
        <translation>La descarga terminó sin su archivo.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--set needs a set number</source>
        <translation>--set necesita un número de colección</translation>
    </message>
    <message>
        <source>not a set number: %1</source>
        <translation>no es un número de colección: %1</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>uno de %1</translation>
    </message>
    <message>
        <source>--tone needs a skin tone: %1</source>
        <translation>--tone necesita un tono de piel: %1</translation>
    </message>
    <message>
        <source>not a skin tone: %1 (%2)</source>
        <translation>no es un tono de piel: %1 (%2)</translation>
    </message>
    <message>
        <source>unknown option for list: %1</source>
        <translation>opción desconocida para list: %1</translation>
    </message>
    <message>
        <source>not a configuration (FILETYPE,SIZE,TYPE): %1</source>
        <translation>no es una configuración (TIPOARCHIVO,TAMAÑO,CLASE): %1</translation>
    </message>
    <message>
        <source>unknown or incomplete option for prefetch: %1</source>
        <translation>opción desconocida o incompleta para prefetch: %1</translation>
    </message>
    <message>
        <source>--set and --all exclude each other</source>
        <translation>--set y --all se excluyen</translation>
    </message>
    <message>
        <source>send takes a tobble name and --to SERVICE</source>
        <translation>send necesita un nombre de tobble y --to SERVICIO</translation>
    </message>
    <message>
        <source>not a sharing service: %1</source>
        <translation>no es un servicio para compartir: %1</translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation>orden desconocida: %1</translation>
    </message>
    <message>
        <source>not a URL: %1</source>
        <translation>no es una URL: %1</translation>
    </message>
    <message>
        <source>serve-clipboard takes --type MIME FILE</source>
        <translation>serve-clipboard necesita --type MIME ARCHIVO</translation>
    </message>
    <message>
        <source>zibbit: the catalog could not be read: %1</source>
        <translation>zibbit: no se pudo leer el catálogo: %1</translation>
    </message>
    <message>
        <source>zibbit: there is no set %1; the catalog has sets 0 to %2</source>
        <translation>zibbit: no hay colección %1; el catálogo tiene las colecciones 0 a %2</translation>
    </message>
    <message>
        <source>zibbit: there is no tobble named %1 (zibbit list shows them)</source>
        <translation>zibbit: no hay ningún tobble llamado %1 (zibbit list los muestra)</translation>
    </message>
    <message>
        <source>--background-fetch takes no arguments</source>
        <translation>--background-fetch no admite argumentos</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>opción desconocida: %1</translation>
    </message>
    <message>
        <source>zibbit: %1 (see zibbit --help)</source>
        <translation>zibbit: %1 (consulta zibbit --help)</translation>
    </message>
    <message>
        <source>zibbit: this request needs the app window</source>
        <translation>zibbit: esta petición necesita la ventana de la app</translation>
    </message>
    <message>
        <source>zibbit: the settings cannot be read: %1</source>
        <translation>zibbit: no se pueden leer los ajustes: %1</translation>
    </message>
    <message>
        <source>--search needs the words to look for</source>
        <translation>--search necesita las palabras que buscar</translation>
    </message>
    <message>
        <source>--set and --search exclude each other: search looks in every set</source>
        <translation>--set y --search se excluyen: la búsqueda mira en todas las colecciones</translation>
    </message>
    <message>
        <source>%1 takes one tobble name</source>
        <translation>%1 necesita un solo nombre de tobble</translation>
    </message>
    <message>
        <source>zibbit: searching without synonyms: %1</source>
        <translation>zibbit: se busca sin sinónimos: %1</translation>
    </message>
    <message>
        <source>zibbit: no tobble matches %1</source>
        <translation>zibbit: ningún tobble coincide con %1</translation>
    </message>
    <message>
        <source>zibbit: %1 is not pinned</source>
        <translation>zibbit: %1 no está fijado</translation>
    </message>
    <message>
        <source>✔ %1 is pinned already</source>
        <translation>✔ %1 ya está fijado</translation>
    </message>
    <message>
        <source>zibbit: %1 could not be pinned: %2</source>
        <translation>zibbit: no se pudo fijar %1: %2</translation>
    </message>
    <message>
        <source>zibbit: %1 could not be unpinned: %2</source>
        <translation>zibbit: no se pudo desfijar %1: %2</translation>
    </message>
    <message>
        <source>✔ %1 is pinned to the favorites</source>
        <translation>✔ %1 está fijado en los favoritos</translation>
    </message>
    <message>
        <source>✔ %1 is no longer pinned</source>
        <translation>✔ %1 ya no está fijado</translation>
    </message>
    <message>
        <source>pick takes no arguments</source>
        <translation>pick no admite argumentos</translation>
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
     zibbit list [--set N | --search PALABRAS] [--tone TONO] [--json]
     zibbit prefetch [--set N | --all] [--config TIPOARCHIVO,TAMAÑO,CLASE]
     zibbit send NOMBRE --to SERVICIO
     zibbit pick
     zibbit pin NOMBRE | unpin NOMBRE
     zibbit --background-fetch
     zibbit --help | --version

Sin orden, inicia Zibbit (o pasa cada URL, en orden, al Zibbit que ya está abierto).

Órdenes:
  list          los tobbles de cada colección; la colección 0 es la de favoritos,
                donde los tobbles fijados van primero y están marcados
    --set N     solo la colección N
    --search PALABRAS  los tobbles de todas las colecciones que coinciden, los
                mejores primero, como los encuentra el campo de búsqueda; estado 1
                si no coincide ninguno
    --tone TONO solo este tono de piel de cada diseño que los tiene, como lo muestra
                la cuadrícula: all, yellow, light, medium-light, medium, medium-dark, dark
    --json      como JSON: una lista de colecciones, cada una una lista de tobbles con
                su diseño y tono de piel
  prefetch      descargar los archivos de una colección (de todas por omisión) para
                usarlos sin conexión
    --config    solo esta variante, por ejemplo gif,facebook,matted; por omisión las
                variantes que envían los servicios para compartir
  send          enviar un tobble como lo hace un toque en un servicio para compartir
                (descargándolo antes si hace falta) y hacerlo el primer favorito.
                SERVICIO es uno de copyGif, copyVideo, downloadGif, downloadVideo (a la
                carpeta de imágenes), facebook, snapchat, instagram, tiktok; o uno de
                ios (el menú de compartir), iMessage, messenger, whatsapp, email, que
                muestra la ventana de Zibbit (Zibbit se inicia si hace falta)
  pick          una ventana pequeña para encontrar un tobble por una palabra y
                copiarlo como GIF con Intro (la muestra el Zibbit abierto, si lo hay)
  pin           mantener un tobble al principio de los favoritos, tras los fijados
                antes; los envíos nunca lo desplazan
  unpin         dejar que vuelva a moverse con los envíos, desde el principio
  --background-fetch  buscar una vez en la tienda una versión más nueva; un aviso
                del escritorio y la insignia del lanzador la anuncian

Entorno:
  ZIBBIT_BUNDLE_DIR   otra carpeta de recursos incluidos
  ZIBBIT_LOG_LEVEL    verbose, debug, info, warning, error o severe (por omisión)
  ZIBBIT_ASSET_HOST   otro servidor de archivos, por ejemplo localhost:8443
  ZIBBIT_CA_FILE      una autoridad de certificación en la que confiar además de las del sistema
</translation>
    </message>
    <message>
        <source>SET</source>
        <translation>COLECCIÓN</translation>
    </message>
    <message>
        <source>ROW</source>
        <translation>FILA</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>DESCRIPCIÓN</translation>
    </message>
    <message>
        <source>TONES</source>
        <translation>TONOS</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>pinned</source>
        <translation>fijado</translation>
    </message>
</context>
<context>
    <name>CurlTransfer</name>
    <message>
        <source>The request was cancelled.</source>
        <translation>La solicitud se canceló.</translation>
    </message>
    <message>
        <source>cannot start a request</source>
        <translation>no se puede iniciar una solicitud</translation>
    </message>
    <message>
        <source>The file is larger than %1 bytes, the most accepted for it.</source>
        <translation>El archivo supera los %1 bytes, el máximo aceptado para él.</translation>
    </message>
    <message>
        <source>The download timed out: the server did not answer in full within %1 s.</source>
        <translation>Se agotó el tiempo de la descarga: el servidor no respondió por completo en %1 s.</translation>
    </message>
    <message>
        <source>Response status code was unacceptable: %1.</source>
        <translation>El código de estado de la respuesta no era aceptable: %1.</translation>
    </message>
    <message>
        <source>Response content type &quot;%1&quot; was unacceptable.</source>
        <translation>El tipo de contenido de la respuesta «%1» no era aceptable.</translation>
    </message>
    <message>
        <source>%1 while saving %2 to %3</source>
        <translation>%1 al guardar %2 en %3</translation>
    </message>
</context>
<context>
    <name>FavoritePin</name>
    <message>
        <source>Unpin</source>
        <translation>Desfijar</translation>
    </message>
    <message>
        <source>Pin to Favorites</source>
        <translation>Fijar en Favoritos</translation>
    </message>
    <message>
        <source>%1 could not be unpinned: %2</source>
        <translation>No se pudo desfijar %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be pinned: %2</source>
        <translation>No se pudo fijar %1: %2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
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
        <translation>Tamaño de los stickers</translation>
    </message>
</context>
<context>
    <name>HttpModuleClient</name>
    <message>
        <source>Nothing can be downloaded: the network module could not be loaded (%1).</source>
        <translation>No se puede descargar nada: no se pudo cargar el módulo de red (%1).</translation>
    </message>
</context>
<context>
    <name>HudOverlay</name>
    <message>
        <source>Working…</source>
        <translation>Trabajando…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>LinuxFacebookKit</name>
    <message>
        <source>Only secure web links can be shared.</source>
        <translation>Solo se pueden compartir enlaces web seguros.</translation>
    </message>
    <message>
        <source>No web browser could be started to share the link.</source>
        <translation>No se pudo iniciar ningún navegador para compartir el enlace.</translation>
    </message>
</context>
<context>
    <name>LinuxReviewPrompt</name>
    <message>
        <source>Enjoying Zibbit?</source>
        <translation>¿Te gusta Zibbit?</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Valorar</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
</context>
<context>
    <name>LinuxSnapchatKit</name>
    <message>
        <source>Snapchat is not installed.</source>
        <translation>Snapchat no está instalado.</translation>
    </message>
    <message>
        <source>Snapchat could not be started.</source>
        <translation>No se pudo iniciar Snapchat.</translation>
    </message>
</context>
<context>
    <name>LinuxTikTokKit</name>
    <message>
        <source>The TikTok app could not be started.</source>
        <translation>No se pudo iniciar la app de TikTok.</translation>
    </message>
    <message>
        <source>The TikTok app is not installed.</source>
        <translation>La app de TikTok no está instalada.</translation>
    </message>
</context>
<context>
    <name>MediaModule</name>
    <message>
        <source>The help pages and the demo video could not be loaded (%1).</source>
        <translation>No se pudieron cargar las páginas de ayuda ni el vídeo de demostración (%1).</translation>
    </message>
    <message>
        <source>The help pages and the demo video are not installed (%1 is not in %2). Install the package zibbit-help to use them.</source>
        <translation>Las páginas de ayuda y el vídeo de demostración no están instalados (%1 no está en %2). Instala el paquete zibbit-help para usarlos.</translation>
    </message>
</context>
<context>
    <name>NavigationController</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Navigation bar</source>
        <translation>Barra de navegación</translation>
    </message>
</context>
<context>
    <name>NotificationController</name>
    <message>
        <source>Zibbit Update Available!</source>
        <translation>¡Actualización de Zibbit disponible!</translation>
    </message>
    <message>
        <source>Get ready! New Zibbit update is now available!</source>
        <translation>¡Prepárate! ¡Ya hay una nueva actualización de Zibbit!</translation>
    </message>
</context>
<context>
    <name>OpenInMenu</name>
    <message>
        <source>Open “%1” in</source>
        <translation>Abrir «%1» en</translation>
    </message>
    <message>
        <source>No application on this computer opens this file.</source>
        <translation>Ninguna aplicación de este ordenador abre este archivo.</translation>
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
        <translation>¿Dónde están los stickers de iMessage?</translation>
    </message>
    <message>
        <source>How Do I Stick Them?</source>
        <translation>¿Cómo los pego?</translation>
    </message>
    <message>
        <source>Invite Friends</source>
        <translation>Invitar a amigos</translation>
    </message>
    <message>
        <source> Share Zibbit</source>
        <translation> Compartir Zibbit</translation>
    </message>
    <message>
        <source>Rate Us</source>
        <translation>Valóranos</translation>
    </message>
    <message>
        <source>Minimize Install Size</source>
        <translation>Reducir el tamaño de instalación</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Condiciones</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Zibbit Support</source>
        <translation>Soporte de Zibbit</translation>
    </message>
    <message>
        <source>Send us your issue!</source>
        <translation>¡Cuéntanos tu problema!</translation>
    </message>
    <message>
        <source>Invite via Email</source>
        <translation>Invitar por correo</translation>
    </message>
    <message>
        <source>Invite via iMessage</source>
        <translation>Invitar por iMessage</translation>
    </message>
    <message>
        <source>Copy Invite Link</source>
        <translation>Copiar enlace de invitación</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Check out Zibbit!</source>
        <translation>¡Echa un vistazo a Zibbit!</translation>
    </message>
    <message>
        <source>Hey - Check out Zibbit

%1</source>
        <translation>Hola: echa un vistazo a Zibbit

%1</translation>
    </message>
    <message>
        <source>Check out Zibbit! %1</source>
        <translation>¡Echa un vistazo a Zibbit! %1</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Cache Cleared</source>
        <translation>Caché vaciada</translation>
    </message>
    <message>
        <source>Your cache has been cleared</source>
        <translation>Se ha vaciado tu caché</translation>
    </message>
    <message>
        <source>Reduce Motion</source>
        <translation>Reducir movimiento</translation>
    </message>
    <message>
        <source>Paste After Picking</source>
        <translation>Pegar al elegir</translation>
    </message>
</context>
<context>
    <name>PickerViewController</name>
    <message>
        <source>Tobbles to Pick</source>
        <translation>Tobbles para elegir</translation>
    </message>
    <message>
        <source>No favorites yet: type to search</source>
        <translation>Aún no hay favoritos: escribe para buscar</translation>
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
        <translation>Elegir un tobble</translation>
    </message>
</context>
<context>
    <name>PicturesFolderLibrary</name>
    <message>
        <source>no pictures folder is set (XDG_PICTURES_DIR, or the one xdg-user-dirs names)</source>
        <translation>no hay ninguna carpeta de imágenes definida (XDG_PICTURES_DIR, o la que indica xdg-user-dirs)</translation>
    </message>
    <message>
        <source>the pictures folder %1 is not writable</source>
        <translation>no se puede escribir en la carpeta de imágenes %1</translation>
    </message>
    <message>
        <source>the pictures folder %1 is a file, not a folder</source>
        <translation>la carpeta de imágenes %1 es un archivo, no una carpeta</translation>
    </message>
    <message>
        <source>the pictures folder %1 cannot be made: %2 is a file, not a folder</source>
        <translation>no se puede crear la carpeta de imágenes %1: %2 es un archivo, no una carpeta</translation>
    </message>
    <message>
        <source>the pictures folder %1 cannot be made: %2 is not writable</source>
        <translation>no se puede crear la carpeta de imágenes %1: no se puede escribir en %2</translation>
    </message>
    <message>
        <source>refusing the album %1: it is a link or not a folder</source>
        <translation>se rechaza el álbum %1: es un enlace o no es una carpeta</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>cannot write to %1: %2</source>
        <translation>no se puede escribir en %1: %2</translation>
    </message>
    <message>
        <source>%1 while saving %2 to %3</source>
        <translation>%1 al guardar %2 en %3</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <translation>no se puede guardar %1: %2</translation>
    </message>
    <message>
        <source>no free name for %1</source>
        <translation>no hay ningún nombre libre para %1</translation>
    </message>
    <message>
        <source>not an album name: %1</source>
        <translation>no es un nombre de álbum: %1</translation>
    </message>
    <message>
        <source>cannot create the album %1: it cannot be made, or is a link or a file</source>
        <translation>no se puede crear el álbum %1: no se puede crear, o es un enlace o un archivo</translation>
    </message>
</context>
<context>
    <name>PlayerViewController</name>
    <message>
        <source>Video player</source>
        <translation>Reproductor de vídeo</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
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
        <translation>ya local</translation>
    </message>
    <message>
        <source>downloaded</source>
        <translation>descargado</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>error: %1</translation>
    </message>
    <message>
        <source>%1 downloaded, %2 already local, %3 failed</source>
        <translation>%1 descargados, %2 ya locales, %3 con error</translation>
    </message>
    <message>
        <source>zibbit: %1 of %2 files could not be downloaded</source>
        <translation>zibbit: no se pudieron descargar %1 de %2 archivos</translation>
    </message>
</context>
<context>
    <name>PrivateAttachment</name>
    <message>
        <source>no private temporary folder: %1</source>
        <translation>no hay carpeta temporal privada: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The file could not be prepared for sending.</source>
        <translation>No se pudo preparar el archivo para enviarlo.</translation>
    </message>
</context>
<context>
    <name>RunningAppLauncher</name>
    <message>
        <source>Zibbit was started for this, but it was stopped by a signal (%1) before it answered (it needs a display; run zibbit to see what it says)</source>
        <translation>Zibbit se inició para esto, pero una señal (%1) lo detuvo antes de que respondiera (necesita una pantalla; ejecuta zibbit para ver qué dice)</translation>
    </message>
    <message>
        <source>Zibbit was started for this, but it ended with status %1 before it answered (it needs a display; run zibbit to see what it says)</source>
        <translation>Zibbit se inició para esto, pero terminó con el estado %1 antes de responder (necesita una pantalla; ejecuta zibbit para ver qué dice)</translation>
    </message>
    <message>
        <source>no Zibbit runs, and it could not be started: %1</source>
        <translation>no hay ningún Zibbit en marcha, y no se pudo iniciar: %1</translation>
    </message>
    <message>
        <source>Zibbit was started for this, but did not answer within %1 s, so it was stopped (run zibbit to see what it says)</source>
        <translation>Zibbit se inició para esto, pero no respondió en %1 s, así que se detuvo (ejecuta zibbit para ver qué dice)</translation>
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
        <translation>Ningún tobble coincide con «%1».</translation>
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
        <translation>Resultados de la búsqueda</translation>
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
        <translation>no se puede enviar a %1: ninguna aplicación de este escritorio lo acepta (ninguna abre enlaces %2)</translation>
    </message>
</context>
<context>
    <name>SettingsViewController</name>
    <message>
        <source>Sticker Size</source>
        <translation>Tamaño de los stickers</translation>
    </message>
    <message>
        <source>Three stickers across</source>
        <translation>Tres stickers por fila</translation>
    </message>
    <message>
        <source>Four stickers across</source>
        <translation>Cuatro stickers por fila</translation>
    </message>
</context>
<context>
    <name>ShareDelegateViewController</name>
    <message>
        <source>Add the tobble to your message</source>
        <translation>Añade el tobble a tu mensaje</translation>
    </message>
    <message>
        <source>The message app cannot receive files from Zibbit. The tobble is saved as:
%1</source>
        <translation>La app de mensajes no puede recibir archivos de Zibbit. El tobble está guardado como:
%1</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>The mail program could not be started.</source>
        <translation>No se pudo iniciar el programa de correo.</translation>
    </message>
    <message>
        <source>Sent using Zibbit!</source>
        <translation>¡Enviado con Zibbit!</translation>
    </message>
</context>
<context>
    <name>ShareRequest</name>
    <message>
        <source>Zibbit offers no %1 on this desktop</source>
        <translation>Zibbit no ofrece %1 en este escritorio</translation>
    </message>
    <message>
        <source>there is no tobble named %1</source>
        <translation>no hay ningún tobble llamado %1</translation>
    </message>
    <message>
        <source>Zibbit could not show the share screen</source>
        <translation>Zibbit no pudo mostrar la pantalla de compartir</translation>
    </message>
    <message>
        <source>Zibbit shows the share screen of %1 and chooses %2</source>
        <translation>Zibbit muestra la pantalla de compartir de %1 y elige %2</translation>
    </message>
</context>
<context>
    <name>ShareViewController</name>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
</context>
<context>
    <name>SharingCollectionViewController</name>
    <message>
        <source>Sharing services</source>
        <translation>Servicios para compartir</translation>
    </message>
</context>
<context>
    <name>SharingCollectionViewHeader</name>
    <message>
        <source>Send it to</source>
        <translation>Enviar a</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>SharingManager</name>
    <message>
        <source>Snapchat Error</source>
        <translation>Error de Snapchat</translation>
    </message>
    <message>
        <source>Facebook Error</source>
        <translation>Error de Facebook</translation>
    </message>
    <message>
        <source>GIF Downloaded!</source>
        <translation>¡GIF descargado!</translation>
    </message>
    <message>
        <source>Video Downloaded!</source>
        <translation>¡Vídeo descargado!</translation>
    </message>
    <message>
        <source>Zibbit Saved!</source>
        <translation>¡Zibbit guardado!</translation>
    </message>
    <message>
        <source>GIF Copied!</source>
        <translation>¡GIF copiado!</translation>
    </message>
    <message>
        <source>Video Copied!</source>
        <translation>¡Vídeo copiado!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Could not copy to the clipboard</source>
        <translation>No se pudo copiar al portapapeles</translation>
    </message>
    <message>
        <source>Zibbit requires access to your Photo Library to save</source>
        <translation>Zibbit necesita acceso a tus imágenes para guardar</translation>
    </message>
    <message>
        <source>TikTok Error</source>
        <translation>Error de TikTok</translation>
    </message>
    <message>
        <source>error code %1</source>
        <translation>código de error %1</translation>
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
        <translation>Guardar
GIF</translation>
    </message>
    <message>
        <source>Download
Video</source>
        <translation>Guardar
vídeo</translation>
    </message>
    <message>
        <source>Share
</source>
        <translation>Compartir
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
        <translation>Mensajes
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
        <translation>Correo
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
        <translation>no hay ningún Zibbit de este usuario en marcha</translation>
    </message>
    <message>
        <source>the bus name %1 is held by another user (uid %2); nothing was handed to it</source>
        <translation>el nombre de bus %1 lo tiene otro usuario (uid %2); no se le entregó nada</translation>
    </message>
    <message>
        <source>no private folder for the single-instance socket: %1</source>
        <translation>no hay carpeta privada para el socket de instancia única: %1</translation>
    </message>
    <message>
        <source>the URL is longer than %1 bytes</source>
        <translation>la URL supera los %1 bytes</translation>
    </message>
    <message>
        <source>the running Zibbit did not take the URL: %1</source>
        <translation>el Zibbit en marcha no aceptó la URL: %1</translation>
    </message>
    <message>
        <source>no running Zibbit of this user answered</source>
        <translation>ningún Zibbit en marcha de este usuario respondió</translation>
    </message>
    <message>
        <source>the running Zibbit did not answer: %1</source>
        <translation>el Zibbit en marcha no respondió: %1</translation>
    </message>
    <message>
        <source>the running Zibbit did not answer</source>
        <translation>el Zibbit en marcha no respondió</translation>
    </message>
    <message>
        <source>Zibbit takes shares from its own user only</source>
        <translation>Zibbit solo acepta envíos de su propio usuario</translation>
    </message>
    <message>
        <source>Zibbit is not ready for shares</source>
        <translation>Zibbit no está listo para compartir</translation>
    </message>
    <message>
        <source>the tobble name is longer than %1 bytes</source>
        <translation>el nombre del tobble supera los %1 bytes</translation>
    </message>
    <message>
        <source>the service name is longer than %1 bytes</source>
        <translation>el nombre del servicio supera los %1 bytes</translation>
    </message>
</context>
<context>
    <name>SkinToneBarButton</name>
    <message>
        <source>Skin Tones</source>
        <translation>Tonos de piel</translation>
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
        <translation>Tono de piel de este tobble</translation>
    </message>
</context>
<context>
    <name>SkinToneViewController</name>
    <message>
        <source>Choose a skin tone</source>
        <translation>Elige un tono de piel</translation>
    </message>
    <message>
        <source>Skin Tones</source>
        <translation>Tonos de piel</translation>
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
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Medium-Light</source>
        <translation>Medio claro</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Medium-Dark</source>
        <translation>Medio oscuro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
</context>
<context>
    <name>StoreVersionChecker</name>
    <message>
        <source>The store&apos;s answer is not a release record.</source>
        <translation>La respuesta de la tienda no es un registro de versión.</translation>
    </message>
    <message>
        <source>No new update available.</source>
        <translation>No hay ninguna actualización nueva disponible.</translation>
    </message>
    <message>
        <source>The new version was released too recently.</source>
        <translation>La nueva versión se publicó hace muy poco.</translation>
    </message>
    <message>
        <source>The user skipped this version.</source>
        <translation>El usuario omitió esta versión.</translation>
    </message>
    <message>
        <source>An update was reported within the check period.</source>
        <translation>Ya se informó de una actualización dentro del periodo de comprobación.</translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>Sets</source>
        <translation>Colecciones</translation>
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
        <translation>Enfado</translation>
    </message>
    <message>
        <source>Happy</source>
        <translation>Alegría</translation>
    </message>
    <message>
        <source>Whoa</source>
        <translation>Guau</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>Animales</translation>
    </message>
    <message>
        <source>Poo</source>
        <translation>Caca</translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>Colección %1</translation>
    </message>
</context>
<context>
    <name>TabBarController</name>
    <message>
        <source>Zibbit cannot show its stickers: its catalog could not be read.</source>
        <translation>Zibbit no puede mostrar sus stickers: no se pudo leer su catálogo.</translation>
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
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TobbleDrag</name>
    <message>
        <source>Not Dropped Yet</source>
        <translation>Aún no se ha soltado</translation>
    </message>
    <message>
        <source>%1 is still downloading: drop it again in a moment</source>
        <translation>%1 aún se está descargando: suéltalo de nuevo en un momento</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Error al descargar</translation>
    </message>
    <message>
        <source>%1 could not be downloaded: %2</source>
        <translation>No se pudo descargar %1: %2</translation>
    </message>
</context>
<context>
    <name>Tobbles</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Your favorites could not be saved</source>
        <translation>No se pudieron guardar tus favoritos</translation>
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
        <translation>Stickers más grandes</translation>
    </message>
    <message>
        <source>Smaller Stickers</source>
        <translation>Stickers más pequeños</translation>
    </message>
    <message>
        <source>Sticker Size as at First</source>
        <translation>Tamaño de los stickers original</translation>
    </message>
</context>
<context>
    <name>WebViewController</name>
    <message>
        <source>Help page</source>
        <translation>Página de ayuda</translation>
    </message>
</context>
<context>
    <name>XTestPasteKeystroke</name>
    <message>
        <source>Only on X11: Wayland lets no app type into another app&apos;s window, so a picked tobble is only copied.</source>
        <translation>Solo en X11: Wayland no deja que una app escriba en la ventana de otra, así que el tobble elegido solo se copia.</translation>
    </message>
    <message>
        <source>This X server lets no app type keys (it lacks XTEST), so a picked tobble is only copied.</source>
        <translation>Este servidor X no deja que las apps pulsen teclas (le falta XTEST), así que el tobble elegido solo se copia.</translation>
    </message>
    <message>
        <source>No window had the keyboard before the picker, so nothing was pasted.</source>
        <translation>Ninguna ventana tenía el teclado antes del selector, así que no se pegó nada.</translation>
    </message>
    <message>
        <source>The window to paste into has closed, so nothing was pasted.</source>
        <translation>La ventana donde pegar se ha cerrado, así que no se pegó nada.</translation>
    </message>
    <message>
        <source>The keyboard has no Ctrl or V key, so nothing was pasted.</source>
        <translation>El teclado no tiene tecla Ctrl o V, así que no se pegó nada.</translation>
    </message>
</context>
</TS>
