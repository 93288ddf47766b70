<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ActivityViewController</name>
    <message>
        <source>Sent using Zibbit!</source>
        <translation>Envoyé avec Zibbit !</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Open in %1</source>
        <translation>Ouvrir dans %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Save to Pictures</source>
        <translation>Enregistrer dans Images</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Post to Facebook</source>
        <translation>Publier sur Facebook</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Could not prepare the file</source>
        <translation>Impossible de préparer le fichier</translation>
    </message>
    <message>
        <source>The pictures folder cannot be written</source>
        <translation>Impossible d&apos;écrire dans le dossier Images</translation>
    </message>
    <message>
        <source>Saved to Pictures</source>
        <translation>Enregistré dans Images</translation>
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
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Your settings could not be opened and will not be kept</source>
        <translation>Vos réglages n&apos;ont pas pu être ouverts et ne seront pas conservés</translation>
    </message>
</context>
<context>
    <name>AppViewController</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
</context>
<context>
    <name>AssetBytes</name>
    <message>
        <source>The server&apos;s answer is not an %1 file.</source>
        <translation>La réponse du serveur n&apos;est pas un fichier %1.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is not a %1 file.</source>
        <translation>La réponse du serveur n&apos;est pas un fichier %1.</translation>
    </message>
    <message>
        <source>The %1 file arrived incomplete: it ends before its own structure does.</source>
        <translation>Le fichier %1 est arrivé incomplet : il se termine avant la fin de sa propre structure.</translation>
    </message>
    <message>
        <source>The %1 file has unexpected bytes after its end.</source>
        <translation>Le fichier %1 contient des octets inattendus après sa fin.</translation>
    </message>
    <message>
        <source>The %1 file is damaged.</source>
        <translation>Le fichier %1 est endommagé.</translation>
    </message>
</context>
<context>
    <name>AssetDownloader</name>
    <message>
        <source>Download Error</source>
        <translation>Erreur de téléchargement</translation>
    </message>
    <message>
        <source>The download folder %1 cannot be created.</source>
        <translation>Le dossier de téléchargement %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The download ended without its file.</source>
        <translation>Le téléchargement s&apos;est terminé sans son fichier.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--set needs a set number</source>
        <translation>--set demande un numéro de série</translation>
    </message>
    <message>
        <source>not a set number: %1</source>
        <translation>ce n&apos;est pas un numéro de série : %1</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>l&apos;une de %1</translation>
    </message>
    <message>
        <source>--tone needs a skin tone: %1</source>
        <translation>--tone demande une teinte de peau : %1</translation>
    </message>
    <message>
        <source>not a skin tone: %1 (%2)</source>
        <translation>ce n&apos;est pas une teinte de peau : %1 (%2)</translation>
    </message>
    <message>
        <source>unknown option for list: %1</source>
        <translation>option inconnue pour list : %1</translation>
    </message>
    <message>
        <source>not a configuration (FILETYPE,SIZE,TYPE): %1</source>
        <translation>ce n&apos;est pas une configuration (TYPEFICHIER,TAILLE,GENRE) : %1</translation>
    </message>
    <message>
        <source>unknown or incomplete option for prefetch: %1</source>
        <translation>option inconnue ou incomplète pour prefetch : %1</translation>
    </message>
    <message>
        <source>--set and --all exclude each other</source>
        <translation>--set et --all s&apos;excluent</translation>
    </message>
    <message>
        <source>send takes a tobble name and --to SERVICE</source>
        <translation>send demande un nom de tobble et --to SERVICE</translation>
    </message>
    <message>
        <source>not a sharing service: %1</source>
        <translation>ce n&apos;est pas un service de partage : %1</translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation>commande inconnue : %1</translation>
    </message>
    <message>
        <source>not a URL: %1</source>
        <translation>ce n&apos;est pas une URL : %1</translation>
    </message>
    <message>
        <source>serve-clipboard takes --type MIME FILE</source>
        <translation>serve-clipboard demande --type MIME FICHIER</translation>
    </message>
    <message>
        <source>zibbit: the catalog could not be read: %1</source>
        <translation>zibbit : le catalogue n&apos;a pas pu être lu : %1</translation>
    </message>
    <message>
        <source>zibbit: there is no set %1; the catalog has sets 0 to %2</source>
        <translation>zibbit : il n&apos;y a pas de série %1 ; le catalogue a les séries 0 à %2</translation>
    </message>
    <message>
        <source>zibbit: there is no tobble named %1 (zibbit list shows them)</source>
        <translation>zibbit : aucun tobble ne s&apos;appelle %1 (zibbit list les montre)</translation>
    </message>
    <message>
        <source>--background-fetch takes no arguments</source>
        <translation>--background-fetch ne prend pas d&apos;argument</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>option inconnue : %1</translation>
    </message>
    <message>
        <source>zibbit: %1 (see zibbit --help)</source>
        <translation>zibbit : %1 (voir zibbit --help)</translation>
    </message>
    <message>
        <source>zibbit: this request needs the app window</source>
        <translation>zibbit : cette demande a besoin de la fenêtre de l&apos;app</translation>
    </message>
    <message>
        <source>zibbit: the settings cannot be read: %1</source>
        <translation>zibbit : les réglages ne peuvent pas être lus : %1</translation>
    </message>
    <message>
        <source>--search needs the words to look for</source>
        <translation>--search demande les mots à chercher</translation>
    </message>
    <message>
        <source>--set and --search exclude each other: search looks in every set</source>
        <translation>--set et --search s&apos;excluent : la recherche porte sur toutes les séries</translation>
    </message>
    <message>
        <source>%1 takes one tobble name</source>
        <translation>%1 demande un seul nom de tobble</translation>
    </message>
    <message>
        <source>zibbit: searching without synonyms: %1</source>
        <translation>zibbit : recherche sans synonymes : %1</translation>
    </message>
    <message>
        <source>zibbit: no tobble matches %1</source>
        <translation>zibbit : aucun tobble ne correspond à %1</translation>
    </message>
    <message>
        <source>zibbit: %1 is not pinned</source>
        <translation>zibbit : %1 n&apos;est pas épinglé</translation>
    </message>
    <message>
        <source>✔ %1 is pinned already</source>
        <translation>✔ %1 est déjà épinglé</translation>
    </message>
    <message>
        <source>zibbit: %1 could not be pinned: %2</source>
        <translation>zibbit : %1 n&apos;a pas pu être épinglé : %2</translation>
    </message>
    <message>
        <source>zibbit: %1 could not be unpinned: %2</source>
        <translation>zibbit : %1 n&apos;a pas pu être désépinglé : %2</translation>
    </message>
    <message>
        <source>✔ %1 is pinned to the favorites</source>
        <translation>✔ %1 est épinglé aux favoris</translation>
    </message>
    <message>
        <source>✔ %1 is no longer pinned</source>
        <translation>✔ %1 n&apos;est plus épinglé</translation>
    </message>
    <message>
        <source>pick takes no arguments</source>
        <translation>pick ne prend pas d&apos;argument</translation>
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
        <translation>Utilisation : zibbit [URL...]
              zibbit list [--set N | --search MOTS] [--tone TEINTE] [--json]
              zibbit prefetch [--set N | --all] [--config TYPEFICHIER,TAILLE,GENRE]
              zibbit send NOM --to SERVICE
              zibbit pick
              zibbit pin NOM | unpin NOM
              zibbit --background-fetch
              zibbit --help | --version

Sans commande, démarre Zibbit (ou transmet chaque URL, dans l&apos;ordre, au Zibbit déjà ouvert).

Commandes :
  list          les tobbles de chaque série ; la série 0 est celle des favoris, où
                les tobbles épinglés viennent en premier et sont marqués
    --set N     seulement la série N
    --search MOTS  les tobbles de toutes les séries qui correspondent, les meilleurs
                d&apos;abord, comme les trouve le champ de recherche ; statut 1 si aucun
                ne correspond
    --tone TEINTE  seulement cette teinte de peau de chaque dessin qui en a, comme la
                grille la montre : all, yellow, light, medium-light, medium, medium-dark, dark
    --json      en JSON : un tableau de séries, chacune un tableau de tobbles avec
                leur dessin et leur teinte de peau
  prefetch      télécharger les fichiers d&apos;une série (toutes par défaut) pour un usage
                hors ligne
    --config    seulement cette variante, par exemple gif,facebook,matted ; par
                défaut les variantes qu&apos;envoient les services de partage
  send          envoyer un tobble comme le fait un appui sur un service de partage (en
                le téléchargeant d&apos;abord si besoin) et en faire le premier favori.
                SERVICE est l&apos;un de copyGif, copyVideo, downloadGif, downloadVideo
                (dans le dossier Images), facebook, snapchat, instagram, tiktok ; ou
                l&apos;un de ios (le menu de partage), iMessage, messenger, whatsapp, email,
                que montre la fenêtre de Zibbit (Zibbit est démarré si besoin)
  pick          une petite fenêtre pour trouver un tobble par un mot et le copier
                en GIF avec Entrée (le Zibbit déjà ouvert la montre, s&apos;il y en a un)
  pin           garder un tobble en tête des favoris, après ceux épinglés avant ;
                les envois ne le font jamais sortir
  unpin         le laisser de nouveau bouger avec les envois, en partant du début
  --background-fetch  chercher une fois une version plus récente dans la boutique ;
                une notification et le badge du lanceur la signalent

Environnement :
  ZIBBIT_BUNDLE_DIR   un autre dossier de ressources fournies
  ZIBBIT_LOG_LEVEL    verbose, debug, info, warning, error ou severe (par défaut)
  ZIBBIT_ASSET_HOST   un autre serveur de fichiers, par exemple localhost:8443
  ZIBBIT_CA_FILE      une autorité de certification à croire en plus de celles du système
</translation>
    </message>
    <message>
        <source>SET</source>
        <translation>SÉRIE</translation>
    </message>
    <message>
        <source>ROW</source>
        <translation>RANG</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>DESCRIPTION</translation>
    </message>
    <message>
        <source>TONES</source>
        <translation>TEINTES</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>pinned</source>
        <translation>épinglé</translation>
    </message>
</context>
<context>
    <name>CurlTransfer</name>
    <message>
        <source>The request was cancelled.</source>
        <translation>La requête a été annulée.</translation>
    </message>
    <message>
        <source>cannot start a request</source>
        <translation>impossible de lancer une requête</translation>
    </message>
    <message>
        <source>The file is larger than %1 bytes, the most accepted for it.</source>
        <translation>Le fichier dépasse %1 octets, le maximum accepté pour lui.</translation>
    </message>
    <message>
        <source>The download timed out: the server did not answer in full within %1 s.</source>
        <translation>Le téléchargement a expiré : le serveur n&apos;a pas répondu entièrement en %1 s.</translation>
    </message>
    <message>
        <source>Response status code was unacceptable: %1.</source>
        <translation>Le code d&apos;état de la réponse n&apos;était pas acceptable : %1.</translation>
    </message>
    <message>
        <source>Response content type &quot;%1&quot; was unacceptable.</source>
        <translation>Le type de contenu de la réponse « %1 » n&apos;était pas acceptable.</translation>
    </message>
    <message>
        <source>%1 while saving %2 to %3</source>
        <translation>%1 lors de l&apos;enregistrement de %2 dans %3</translation>
    </message>
</context>
<context>
    <name>FavoritePin</name>
    <message>
        <source>Unpin</source>
        <translation>Désépingler</translation>
    </message>
    <message>
        <source>Pin to Favorites</source>
        <translation>Épingler aux favoris</translation>
    </message>
    <message>
        <source>%1 could not be unpinned: %2</source>
        <translation>%1 n&apos;a pas pu être désépinglé : %2</translation>
    </message>
    <message>
        <source>%1 could not be pinned: %2</source>
        <translation>%1 n&apos;a pas pu être épinglé : %2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
</context>
<context>
    <name>GridZoomButton</name>
    <message>
        <source>Sticker Size</source>
        <translation>Taille des autocollants</translation>
    </message>
</context>
<context>
    <name>HttpModuleClient</name>
    <message>
        <source>Nothing can be downloaded: the network module could not be loaded (%1).</source>
        <translation>Aucun téléchargement n’est possible : le module réseau n’a pas pu être chargé (%1).</translation>
    </message>
</context>
<context>
    <name>HudOverlay</name>
    <message>
        <source>Working…</source>
        <translation>En cours…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>LinuxFacebookKit</name>
    <message>
        <source>Only secure web links can be shared.</source>
        <translation>Seuls les liens web sécurisés peuvent être partagés.</translation>
    </message>
    <message>
        <source>No web browser could be started to share the link.</source>
        <translation>Aucun navigateur web n&apos;a pu être démarré pour partager le lien.</translation>
    </message>
</context>
<context>
    <name>LinuxReviewPrompt</name>
    <message>
        <source>Enjoying Zibbit?</source>
        <translation>Zibbit vous plaît ?</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Noter</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
</context>
<context>
    <name>LinuxSnapchatKit</name>
    <message>
        <source>Snapchat is not installed.</source>
        <translation>Snapchat n&apos;est pas installé.</translation>
    </message>
    <message>
        <source>Snapchat could not be started.</source>
        <translation>Snapchat n&apos;a pas pu être démarré.</translation>
    </message>
</context>
<context>
    <name>LinuxTikTokKit</name>
    <message>
        <source>The TikTok app could not be started.</source>
        <translation>L&apos;app TikTok n&apos;a pas pu être démarrée.</translation>
    </message>
    <message>
        <source>The TikTok app is not installed.</source>
        <translation>L&apos;app TikTok n&apos;est pas installée.</translation>
    </message>
</context>
<context>
    <name>MediaModule</name>
    <message>
        <source>The help pages and the demo video could not be loaded (%1).</source>
        <translation>Les pages d&apos;aide et la vidéo de démonstration n&apos;ont pas pu être chargées (%1).</translation>
    </message>
    <message>
        <source>The help pages and the demo video are not installed (%1 is not in %2). Install the package zibbit-help to use them.</source>
        <translation>Les pages d&apos;aide et la vidéo de démonstration ne sont pas installées (%1 n&apos;est pas dans %2). Installez le paquet zibbit-help pour les utiliser.</translation>
    </message>
</context>
<context>
    <name>NavigationController</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Navigation bar</source>
        <translation>Barre de navigation</translation>
    </message>
</context>
<context>
    <name>NotificationController</name>
    <message>
        <source>Zibbit Update Available!</source>
        <translation>Mise à jour de Zibbit disponible !</translation>
    </message>
    <message>
        <source>Get ready! New Zibbit update is now available!</source>
        <translation>Préparez-vous ! Une nouvelle mise à jour de Zibbit est disponible !</translation>
    </message>
</context>
<context>
    <name>OpenInMenu</name>
    <message>
        <source>Open “%1” in</source>
        <translation>Ouvrir « %1 » dans</translation>
    </message>
    <message>
        <source>No application on this computer opens this file.</source>
        <translation>Aucune application de cet ordinateur n&apos;ouvre ce fichier.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>OptionsViewController</name>
    <message>
        <source>Where Are The iMessage Stickers?</source>
        <translation>Où sont les autocollants iMessage ?</translation>
    </message>
    <message>
        <source>How Do I Stick Them?</source>
        <translation>Comment les coller ?</translation>
    </message>
    <message>
        <source>Invite Friends</source>
        <translation>Inviter des amis</translation>
    </message>
    <message>
        <source> Share Zibbit</source>
        <translation> Partager Zibbit</translation>
    </message>
    <message>
        <source>Rate Us</source>
        <translation>Notez-nous</translation>
    </message>
    <message>
        <source>Minimize Install Size</source>
        <translation>Réduire la taille d&apos;installation</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Conditions d&apos;utilisation</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Zibbit Support</source>
        <translation>Assistance Zibbit</translation>
    </message>
    <message>
        <source>Send us your issue!</source>
        <translation>Décrivez-nous votre problème !</translation>
    </message>
    <message>
        <source>Invite via Email</source>
        <translation>Inviter par e-mail</translation>
    </message>
    <message>
        <source>Invite via iMessage</source>
        <translation>Inviter par iMessage</translation>
    </message>
    <message>
        <source>Copy Invite Link</source>
        <translation>Copier le lien d&apos;invitation</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Check out Zibbit!</source>
        <translation>Découvre Zibbit !</translation>
    </message>
    <message>
        <source>Hey - Check out Zibbit

%1</source>
        <translation>Salut ! Découvre Zibbit

%1</translation>
    </message>
    <message>
        <source>Check out Zibbit! %1</source>
        <translation>Découvre Zibbit ! %1</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Non disponible</translation>
    </message>
    <message>
        <source>Cache Cleared</source>
        <translation>Cache vidé</translation>
    </message>
    <message>
        <source>Your cache has been cleared</source>
        <translation>Votre cache a été vidé</translation>
    </message>
    <message>
        <source>Reduce Motion</source>
        <translation>Réduire les animations</translation>
    </message>
    <message>
        <source>Paste After Picking</source>
        <translation>Coller après le choix</translation>
    </message>
</context>
<context>
    <name>PickerViewController</name>
    <message>
        <source>Tobbles to Pick</source>
        <translation>Tobbles à choisir</translation>
    </message>
    <message>
        <source>No favorites yet: type to search</source>
        <translation>Pas encore de favoris : tapez pour rechercher</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Recherche…</translation>
    </message>
</context>
<context>
    <name>PickerWindow</name>
    <message>
        <source>Pick a Tobble</source>
        <translation>Choisir un tobble</translation>
    </message>
</context>
<context>
    <name>PicturesFolderLibrary</name>
    <message>
        <source>no pictures folder is set (XDG_PICTURES_DIR, or the one xdg-user-dirs names)</source>
        <translation>aucun dossier Images n&apos;est défini (XDG_PICTURES_DIR, ou celui que nomme xdg-user-dirs)</translation>
    </message>
    <message>
        <source>the pictures folder %1 is not writable</source>
        <translation>le dossier Images %1 n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <source>the pictures folder %1 is a file, not a folder</source>
        <translation>le dossier Images %1 est un fichier, pas un dossier</translation>
    </message>
    <message>
        <source>the pictures folder %1 cannot be made: %2 is a file, not a folder</source>
        <translation>le dossier Images %1 ne peut pas être créé : %2 est un fichier, pas un dossier</translation>
    </message>
    <message>
        <source>the pictures folder %1 cannot be made: %2 is not writable</source>
        <translation>le dossier Images %1 ne peut pas être créé : %2 n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <source>refusing the album %1: it is a link or not a folder</source>
        <translation>album %1 refusé : c&apos;est un lien ou ce n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>cannot write to %1: %2</source>
        <translation>impossible d&apos;écrire dans %1 : %2</translation>
    </message>
    <message>
        <source>%1 while saving %2 to %3</source>
        <translation>%1 lors de l&apos;enregistrement de %2 dans %3</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <translation>impossible d&apos;enregistrer %1 : %2</translation>
    </message>
    <message>
        <source>no free name for %1</source>
        <translation>aucun nom libre pour %1</translation>
    </message>
    <message>
        <source>not an album name: %1</source>
        <translation>ce n&apos;est pas un nom d&apos;album : %1</translation>
    </message>
    <message>
        <source>cannot create the album %1: it cannot be made, or is a link or a file</source>
        <translation>impossible de créer l&apos;album %1 : il ne peut pas être créé, ou c&apos;est un lien ou un fichier</translation>
    </message>
</context>
<context>
    <name>PlayerViewController</name>
    <message>
        <source>Video player</source>
        <translation>Lecteur vidéo</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
</context>
<context>
    <name>PrefetchCommand</name>
    <message>
        <source>already local</source>
        <translation>déjà local</translation>
    </message>
    <message>
        <source>downloaded</source>
        <translation>téléchargé</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>échec : %1</translation>
    </message>
    <message>
        <source>%1 downloaded, %2 already local, %3 failed</source>
        <translation>%1 téléchargés, %2 déjà locaux, %3 en échec</translation>
    </message>
    <message>
        <source>zibbit: %1 of %2 files could not be downloaded</source>
        <translation>zibbit : %1 fichiers sur %2 n&apos;ont pas pu être téléchargés</translation>
    </message>
</context>
<context>
    <name>PrivateAttachment</name>
    <message>
        <source>no private temporary folder: %1</source>
        <translation>aucun dossier temporaire privé : %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The file could not be prepared for sending.</source>
        <translation>Le fichier n&apos;a pas pu être préparé pour l&apos;envoi.</translation>
    </message>
</context>
<context>
    <name>RunningAppLauncher</name>
    <message>
        <source>Zibbit was started for this, but it was stopped by a signal (%1) before it answered (it needs a display; run zibbit to see what it says)</source>
        <translation>Zibbit a été lancé pour cela, mais a été arrêté par un signal (%1) avant de répondre (il lui faut un affichage ; lancez zibbit pour voir ce qu&apos;il indique)</translation>
    </message>
    <message>
        <source>Zibbit was started for this, but it ended with status %1 before it answered (it needs a display; run zibbit to see what it says)</source>
        <translation>Zibbit a été lancé pour cela, mais s&apos;est terminé avec le code %1 avant de répondre (il lui faut un affichage ; lancez zibbit pour voir ce qu&apos;il indique)</translation>
    </message>
    <message>
        <source>no Zibbit runs, and it could not be started: %1</source>
        <translation>aucun Zibbit ne tourne, et il n&apos;a pas pu être lancé : %1</translation>
    </message>
    <message>
        <source>Zibbit was started for this, but did not answer within %1 s, so it was stopped (run zibbit to see what it says)</source>
        <translation>Zibbit a été lancé pour cela, mais n&apos;a pas répondu en %1 s, il a donc été arrêté (lancez zibbit pour voir ce qu&apos;il indique)</translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <source>Search Tobbles</source>
        <translation>Rechercher des tobbles</translation>
    </message>
    <message>
        <source>No tobble matches “%1”.</source>
        <translation>Aucun tobble ne correspond à « %1 ».</translation>
    </message>
    <message>
        <source>1 tobble found</source>
        <translation>1 tobble trouvé</translation>
    </message>
    <message>
        <source>%1 tobbles found</source>
        <translation>%1 tobbles trouvés</translation>
    </message>
</context>
<context>
    <name>SearchResultsViewController</name>
    <message>
        <source>Search Results</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Recherche…</translation>
    </message>
</context>
<context>
    <name>SendCommand</name>
    <message>
        <source>cannot send to %1: no application on this desktop takes it (none opens %2 links)</source>
        <translation>impossible d&apos;envoyer à %1 : aucune application de ce bureau ne le prend (aucune n&apos;ouvre les liens %2)</translation>
    </message>
</context>
<context>
    <name>SettingsViewController</name>
    <message>
        <source>Sticker Size</source>
        <translation>Taille des autocollants</translation>
    </message>
    <message>
        <source>Three stickers across</source>
        <translation>Trois autocollants par ligne</translation>
    </message>
    <message>
        <source>Four stickers across</source>
        <translation>Quatre autocollants par ligne</translation>
    </message>
</context>
<context>
    <name>ShareDelegateViewController</name>
    <message>
        <source>Add the tobble to your message</source>
        <translation>Ajoutez le tobble à votre message</translation>
    </message>
    <message>
        <source>The message app cannot receive files from Zibbit. The tobble is saved as:
%1</source>
        <translation>L&apos;app de messages ne peut pas recevoir de fichiers de Zibbit. Le tobble est enregistré sous :
%1</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>The mail program could not be started.</source>
        <translation>Le programme de messagerie n&apos;a pas pu être démarré.</translation>
    </message>
    <message>
        <source>Sent using Zibbit!</source>
        <translation>Envoyé avec Zibbit !</translation>
    </message>
</context>
<context>
    <name>ShareRequest</name>
    <message>
        <source>Zibbit offers no %1 on this desktop</source>
        <translation>Zibbit ne propose pas %1 sur ce bureau</translation>
    </message>
    <message>
        <source>there is no tobble named %1</source>
        <translation>aucun tobble ne s&apos;appelle %1</translation>
    </message>
    <message>
        <source>Zibbit could not show the share screen</source>
        <translation>Zibbit n&apos;a pas pu montrer l&apos;écran de partage</translation>
    </message>
    <message>
        <source>Zibbit shows the share screen of %1 and chooses %2</source>
        <translation>Zibbit montre l&apos;écran de partage de %1 et choisit %2</translation>
    </message>
</context>
<context>
    <name>ShareViewController</name>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
</context>
<context>
    <name>SharingCollectionViewController</name>
    <message>
        <source>Sharing services</source>
        <translation>Services de partage</translation>
    </message>
</context>
<context>
    <name>SharingCollectionViewHeader</name>
    <message>
        <source>Send it to</source>
        <translation>Envoyer à</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>SharingManager</name>
    <message>
        <source>Snapchat Error</source>
        <translation>Erreur Snapchat</translation>
    </message>
    <message>
        <source>Facebook Error</source>
        <translation>Erreur Facebook</translation>
    </message>
    <message>
        <source>GIF Downloaded!</source>
        <translation>GIF téléchargé !</translation>
    </message>
    <message>
        <source>Video Downloaded!</source>
        <translation>Vidéo téléchargée !</translation>
    </message>
    <message>
        <source>Zibbit Saved!</source>
        <translation>Zibbit enregistré !</translation>
    </message>
    <message>
        <source>GIF Copied!</source>
        <translation>GIF copié !</translation>
    </message>
    <message>
        <source>Video Copied!</source>
        <translation>Vidéo copiée !</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Could not copy to the clipboard</source>
        <translation>Impossible de copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Zibbit requires access to your Photo Library to save</source>
        <translation>Zibbit a besoin d&apos;accéder à vos images pour enregistrer</translation>
    </message>
    <message>
        <source>TikTok Error</source>
        <translation>Erreur TikTok</translation>
    </message>
    <message>
        <source>error code %1</source>
        <translation>code d&apos;erreur %1</translation>
    </message>
</context>
<context>
    <name>SharingService</name>
    <message>
        <source>Copy
Gif</source>
        <translation>Copier
GIF</translation>
    </message>
    <message>
        <source>Copy
Video</source>
        <translation>Copier
vidéo</translation>
    </message>
    <message>
        <source>Download
Gif</source>
        <translation>Enregistrer
GIF</translation>
    </message>
    <message>
        <source>Download
Video</source>
        <translation>Enregistrer
vidéo</translation>
    </message>
    <message>
        <source>Share
</source>
        <translation>Partager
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
        <translation>Messages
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
        <translation>aucun Zibbit de cet utilisateur ne tourne</translation>
    </message>
    <message>
        <source>the bus name %1 is held by another user (uid %2); nothing was handed to it</source>
        <translation>le nom de bus %1 est détenu par un autre utilisateur (uid %2) ; rien ne lui a été transmis</translation>
    </message>
    <message>
        <source>no private folder for the single-instance socket: %1</source>
        <translation>aucun dossier privé pour le socket d&apos;instance unique : %1</translation>
    </message>
    <message>
        <source>the URL is longer than %1 bytes</source>
        <translation>l&apos;URL dépasse %1 octets</translation>
    </message>
    <message>
        <source>the running Zibbit did not take the URL: %1</source>
        <translation>le Zibbit en cours n&apos;a pas accepté l&apos;URL : %1</translation>
    </message>
    <message>
        <source>no running Zibbit of this user answered</source>
        <translation>aucun Zibbit en cours de cet utilisateur n&apos;a répondu</translation>
    </message>
    <message>
        <source>the running Zibbit did not answer: %1</source>
        <translation>le Zibbit en cours n&apos;a pas répondu : %1</translation>
    </message>
    <message>
        <source>the running Zibbit did not answer</source>
        <translation>le Zibbit en cours n&apos;a pas répondu</translation>
    </message>
    <message>
        <source>Zibbit takes shares from its own user only</source>
        <translation>Zibbit n&apos;accepte les partages que de son propre utilisateur</translation>
    </message>
    <message>
        <source>Zibbit is not ready for shares</source>
        <translation>Zibbit n&apos;est pas prêt pour les partages</translation>
    </message>
    <message>
        <source>the tobble name is longer than %1 bytes</source>
        <translation>le nom du tobble dépasse %1 octets</translation>
    </message>
    <message>
        <source>the service name is longer than %1 bytes</source>
        <translation>le nom du service dépasse %1 octets</translation>
    </message>
</context>
<context>
    <name>SkinToneBarButton</name>
    <message>
        <source>Skin Tones</source>
        <translation>Teintes de peau</translation>
    </message>
    <message>
        <source>Showing: %1</source>
        <translation>Affichée : %1</translation>
    </message>
</context>
<context>
    <name>SkinToneRow</name>
    <message>
        <source>Skin tone of this tobble</source>
        <translation>Teinte de peau de ce tobble</translation>
    </message>
</context>
<context>
    <name>SkinToneViewController</name>
    <message>
        <source>Choose a skin tone</source>
        <translation>Choisissez une teinte de peau</translation>
    </message>
    <message>
        <source>Skin Tones</source>
        <translation>Teintes de peau</translation>
    </message>
</context>
<context>
    <name>SkinTones</name>
    <message>
        <source>All Tones</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claire</translation>
    </message>
    <message>
        <source>Medium-Light</source>
        <translation>Moyennement claire</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Medium-Dark</source>
        <translation>Moyennement foncée</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Foncée</translation>
    </message>
</context>
<context>
    <name>StoreVersionChecker</name>
    <message>
        <source>The store&apos;s answer is not a release record.</source>
        <translation>La réponse de la boutique n&apos;est pas une fiche de version.</translation>
    </message>
    <message>
        <source>No new update available.</source>
        <translation>Aucune nouvelle mise à jour disponible.</translation>
    </message>
    <message>
        <source>The new version was released too recently.</source>
        <translation>La nouvelle version est sortie trop récemment.</translation>
    </message>
    <message>
        <source>The user skipped this version.</source>
        <translation>L&apos;utilisateur a ignoré cette version.</translation>
    </message>
    <message>
        <source>An update was reported within the check period.</source>
        <translation>Une mise à jour a déjà été signalée pendant la période de vérification.</translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>Sets</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Love</source>
        <translation>Amour</translation>
    </message>
    <message>
        <source>Angry</source>
        <translation>Colère</translation>
    </message>
    <message>
        <source>Happy</source>
        <translation>Joie</translation>
    </message>
    <message>
        <source>Whoa</source>
        <translation>Waouh</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>Animaux</translation>
    </message>
    <message>
        <source>Poo</source>
        <translation>Caca</translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>Série %1</translation>
    </message>
</context>
<context>
    <name>TabBarController</name>
    <message>
        <source>Zibbit cannot show its stickers: its catalog could not be read.</source>
        <translation>Zibbit ne peut pas montrer ses autocollants : son catalogue n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>Search Tobbles</source>
        <translation>Rechercher des tobbles</translation>
    </message>
</context>
<context>
    <name>TintView</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TobbleDrag</name>
    <message>
        <source>Not Dropped Yet</source>
        <translation>Pas encore déposé</translation>
    </message>
    <message>
        <source>%1 is still downloading: drop it again in a moment</source>
        <translation>%1 est encore en téléchargement : déposez-le de nouveau dans un instant</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Échec du téléchargement</translation>
    </message>
    <message>
        <source>%1 could not be downloaded: %2</source>
        <translation>%1 n&apos;a pas pu être téléchargé : %2</translation>
    </message>
</context>
<context>
    <name>Tobbles</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Your favorites could not be saved</source>
        <translation>Vos favoris n&apos;ont pas pu être enregistrés</translation>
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
        <translation>Autocollants plus grands</translation>
    </message>
    <message>
        <source>Smaller Stickers</source>
        <translation>Autocollants plus petits</translation>
    </message>
    <message>
        <source>Sticker Size as at First</source>
        <translation>Taille d&apos;origine des autocollants</translation>
    </message>
</context>
<context>
    <name>WebViewController</name>
    <message>
        <source>Help page</source>
        <translation>Page d&apos;aide</translation>
    </message>
</context>
<context>
    <name>XTestPasteKeystroke</name>
    <message>
        <source>Only on X11: Wayland lets no app type into another app&apos;s window, so a picked tobble is only copied.</source>
        <translation>Seulement sous X11 : Wayland ne laisse aucune app taper dans la fenêtre d’une autre, un tobble choisi est donc seulement copié.</translation>
    </message>
    <message>
        <source>This X server lets no app type keys (it lacks XTEST), so a picked tobble is only copied.</source>
        <translation>Ce serveur X ne laisse aucune app taper de touches (XTEST lui manque), un tobble choisi est donc seulement copié.</translation>
    </message>
    <message>
        <source>No window had the keyboard before the picker, so nothing was pasted.</source>
        <translation>Aucune fenêtre n’avait le clavier avant le sélecteur, rien n’a donc été collé.</translation>
    </message>
    <message>
        <source>The window to paste into has closed, so nothing was pasted.</source>
        <translation>La fenêtre où coller a été fermée, rien n’a donc été collé.</translation>
    </message>
    <message>
        <source>The keyboard has no Ctrl or V key, so nothing was pasted.</source>
        <translation>Le clavier n’a pas de touche Ctrl ou V, rien n’a donc été collé.</translation>
    </message>
</context>
</TS>
