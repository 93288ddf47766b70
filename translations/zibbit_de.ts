<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ActivityViewController</name>
    <message>
        <source>Sent using Zibbit!</source>
        <translation>Gesendet mit Zibbit!</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Open in %1</source>
        <translation>In %1 öffnen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Save to Pictures</source>
        <translation>In Bildern speichern</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Post to Facebook</source>
        <translation>Auf Facebook posten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Could not prepare the file</source>
        <translation>Die Datei konnte nicht vorbereitet werden</translation>
    </message>
    <message>
        <source>The pictures folder cannot be written</source>
        <translation>In den Bilderordner kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Saved to Pictures</source>
        <translation>In Bildern gespeichert</translation>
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
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Your settings could not be opened and will not be kept</source>
        <translation>Deine Einstellungen konnten nicht geöffnet werden und werden nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>AppViewController</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
</context>
<context>
    <name>AssetBytes</name>
    <message>
        <source>The server&apos;s answer is not an %1 file.</source>
        <translation>Die Antwort des Servers ist keine %1-Datei.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is not a %1 file.</source>
        <translation>Die Antwort des Servers ist keine %1-Datei.</translation>
    </message>
    <message>
        <source>The %1 file arrived incomplete: it ends before its own structure does.</source>
        <translation>Die %1-Datei ist unvollständig angekommen: Sie endet vor ihrer eigenen Struktur.</translation>
    </message>
    <message>
        <source>The %1 file has unexpected bytes after its end.</source>
        <translation>Die %1-Datei enthält unerwartete Bytes nach ihrem Ende.</translation>
    </message>
    <message>
        <source>The %1 file is damaged.</source>
        <translation>Die %1-Datei ist beschädigt.</translation>
    </message>
</context>
<context>
    <name>AssetDownloader</name>
    <message>
        <source>Download Error</source>
        <translation>Fehler beim Herunterladen</translation>
    </message>
    <message>
        <source>The download folder %1 cannot be created.</source>
        <translation>Der Download-Ordner %1 kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The download ended without its file.</source>
        <translation>Der Download endete ohne seine Datei.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--set needs a set number</source>
        <translation>--set braucht eine Set-Nummer</translation>
    </message>
    <message>
        <source>not a set number: %1</source>
        <translation>keine Set-Nummer: %1</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>eines von %1</translation>
    </message>
    <message>
        <source>--tone needs a skin tone: %1</source>
        <translation>--tone braucht einen Hautton: %1</translation>
    </message>
    <message>
        <source>not a skin tone: %1 (%2)</source>
        <translation>kein Hautton: %1 (%2)</translation>
    </message>
    <message>
        <source>unknown option for list: %1</source>
        <translation>unbekannte Option für list: %1</translation>
    </message>
    <message>
        <source>not a configuration (FILETYPE,SIZE,TYPE): %1</source>
        <translation>keine Konfiguration (DATEITYP,GRÖSSE,ART): %1</translation>
    </message>
    <message>
        <source>unknown or incomplete option for prefetch: %1</source>
        <translation>unbekannte oder unvollständige Option für prefetch: %1</translation>
    </message>
    <message>
        <source>--set and --all exclude each other</source>
        <translation>--set und --all schließen einander aus</translation>
    </message>
    <message>
        <source>send takes a tobble name and --to SERVICE</source>
        <translation>send braucht einen Tobble-Namen und --to DIENST</translation>
    </message>
    <message>
        <source>not a sharing service: %1</source>
        <translation>kein Teilen-Dienst: %1</translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation>unbekannter Befehl: %1</translation>
    </message>
    <message>
        <source>not a URL: %1</source>
        <translation>keine URL: %1</translation>
    </message>
    <message>
        <source>serve-clipboard takes --type MIME FILE</source>
        <translation>serve-clipboard braucht --type MIME DATEI</translation>
    </message>
    <message>
        <source>zibbit: the catalog could not be read: %1</source>
        <translation>zibbit: der Katalog konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>zibbit: there is no set %1; the catalog has sets 0 to %2</source>
        <translation>zibbit: es gibt kein Set %1; der Katalog hat die Sets 0 bis %2</translation>
    </message>
    <message>
        <source>zibbit: there is no tobble named %1 (zibbit list shows them)</source>
        <translation>zibbit: es gibt kein Tobble namens %1 (zibbit list zeigt sie)</translation>
    </message>
    <message>
        <source>--background-fetch takes no arguments</source>
        <translation>--background-fetch nimmt keine Argumente</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>unbekannte Option: %1</translation>
    </message>
    <message>
        <source>zibbit: %1 (see zibbit --help)</source>
        <translation>zibbit: %1 (siehe zibbit --help)</translation>
    </message>
    <message>
        <source>zibbit: this request needs the app window</source>
        <translation>zibbit: diese Anfrage braucht das App-Fenster</translation>
    </message>
    <message>
        <source>zibbit: the settings cannot be read: %1</source>
        <translation>zibbit: die Einstellungen können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>--search needs the words to look for</source>
        <translation>--search braucht die Suchbegriffe</translation>
    </message>
    <message>
        <source>--set and --search exclude each other: search looks in every set</source>
        <translation>--set und --search schließen einander aus: die Suche durchsucht alle Sets</translation>
    </message>
    <message>
        <source>%1 takes one tobble name</source>
        <translation>%1 braucht genau einen Tobble-Namen</translation>
    </message>
    <message>
        <source>zibbit: searching without synonyms: %1</source>
        <translation>zibbit: Suche ohne Synonyme: %1</translation>
    </message>
    <message>
        <source>zibbit: no tobble matches %1</source>
        <translation>zibbit: kein Tobble passt zu %1</translation>
    </message>
    <message>
        <source>zibbit: %1 is not pinned</source>
        <translation>zibbit: %1 ist nicht angeheftet</translation>
    </message>
    <message>
        <source>✔ %1 is pinned already</source>
        <translation>✔ %1 ist schon angeheftet</translation>
    </message>
    <message>
        <source>zibbit: %1 could not be pinned: %2</source>
        <translation>zibbit: %1 konnte nicht angeheftet werden: %2</translation>
    </message>
    <message>
        <source>zibbit: %1 could not be unpinned: %2</source>
        <translation>zibbit: %1 konnte nicht losgelöst werden: %2</translation>
    </message>
    <message>
        <source>✔ %1 is pinned to the favorites</source>
        <translation>✔ %1 ist an die Favoriten angeheftet</translation>
    </message>
    <message>
        <source>✔ %1 is no longer pinned</source>
        <translation>✔ %1 ist nicht mehr angeheftet</translation>
    </message>
    <message>
        <source>pick takes no arguments</source>
        <translation>pick nimmt keine Argumente</translation>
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
        <translation>Aufruf: zibbit [URL...]
        zibbit list [--set N | --search WÖRTER] [--tone TON] [--json]
        zibbit prefetch [--set N | --all] [--config DATEITYP,GRÖSSE,ART]
        zibbit send NAME --to DIENST
        zibbit pick
        zibbit pin NAME | unpin NAME
        zibbit --background-fetch
        zibbit --help | --version

Ohne Befehl startet Zibbit (oder übergibt jede URL der Reihe nach an das schon laufende Zibbit).

Befehle:
  list          die Tobbles aller Sets; Set 0 ist das Favoriten-Set, in dem
                angeheftete Tobbles zuerst stehen und markiert sind
    --set N     nur Set N
    --search WÖRTER  die passenden Tobbles aller Sets, die besten zuerst, so wie
                das Suchfeld sie findet; Status 1, wenn keines passt
    --tone TON  nur dieser Hautton jedes Designs mit Hauttönen, wie das Raster ihn
                zeigt: all, yellow, light, medium-light, medium, medium-dark, dark
    --json      als JSON: ein Array von Sets, jedes ein Array von Tobbles mit ihrem
                Design und Hautton
  prefetch      die Dateien eines Sets (standardmäßig aller Sets) für die Offline-
                Nutzung herunterladen
    --config    nur diese Variante, zum Beispiel gif,facebook,matted; standardmäßig
                die Varianten, die die Teilen-Dienste senden
  send          ein Tobble senden wie ein Tippen auf einen Teilen-Dienst (es wird
                vorher heruntergeladen, wenn nötig) und es zum ersten Favoriten
                machen. DIENST ist einer von copyGif, copyVideo, downloadGif,
                downloadVideo (in den Bilderordner), facebook, snapchat, instagram,
                tiktok; oder einer von ios (das Teilen-Menü), iMessage, messenger,
                whatsapp, email, die das Fenster von Zibbit zeigt (Zibbit wird bei
                Bedarf gestartet)
  pick          ein kleines Fenster, um ein Tobble über ein Wort zu finden und es
                mit Enter als GIF zu kopieren (das laufende Zibbit zeigt es, wenn
                eines läuft)
  pin           ein Tobble in den Favoriten vorn halten, hinter den zuvor
                angehefteten; Senden verdrängt es nie
  unpin         es wieder mit dem Senden weiterrücken lassen, von vorn an
  --background-fetch  einmal im Store nach einer neueren Version suchen; eine
                Desktop-Mitteilung und das Abzeichen im Starter melden sie

Umgebung:
  ZIBBIT_BUNDLE_DIR   ein anderer Ordner mit mitgelieferten Ressourcen
  ZIBBIT_LOG_LEVEL    verbose, debug, info, warning, error oder severe (Standard)
  ZIBBIT_ASSET_HOST   ein anderer Asset-Server, zum Beispiel localhost:8443
  ZIBBIT_CA_FILE      eine Zertifizierungsstelle, der neben denen des Systems vertraut wird
</translation>
    </message>
    <message>
        <source>SET</source>
        <translation>SET</translation>
    </message>
    <message>
        <source>ROW</source>
        <translation>ZEILE</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>BESCHREIBUNG</translation>
    </message>
    <message>
        <source>TONES</source>
        <translation>HAUTTÖNE</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>pinned</source>
        <translation>angeheftet</translation>
    </message>
</context>
<context>
    <name>CurlTransfer</name>
    <message>
        <source>The request was cancelled.</source>
        <translation>Die Anfrage wurde abgebrochen.</translation>
    </message>
    <message>
        <source>cannot start a request</source>
        <translation>Anfrage kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>The file is larger than %1 bytes, the most accepted for it.</source>
        <translation>Die Datei ist größer als %1 Bytes, das Höchste, was für sie angenommen wird.</translation>
    </message>
    <message>
        <source>The download timed out: the server did not answer in full within %1 s.</source>
        <translation>Zeitüberschreitung beim Download: Der Server hat nicht innerhalb von %1 s vollständig geantwortet.</translation>
    </message>
    <message>
        <source>Response status code was unacceptable: %1.</source>
        <translation>Der Statuscode der Antwort war nicht annehmbar: %1.</translation>
    </message>
    <message>
        <source>Response content type &quot;%1&quot; was unacceptable.</source>
        <translation>Der Inhaltstyp der Antwort „%1“ war nicht annehmbar.</translation>
    </message>
    <message>
        <source>%1 while saving %2 to %3</source>
        <translation>%1 beim Speichern von %2 in %3</translation>
    </message>
</context>
<context>
    <name>FavoritePin</name>
    <message>
        <source>Unpin</source>
        <translation>Loslösen</translation>
    </message>
    <message>
        <source>Pin to Favorites</source>
        <translation>An Favoriten anheften</translation>
    </message>
    <message>
        <source>%1 could not be unpinned: %2</source>
        <translation>%1 konnte nicht losgelöst werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be pinned: %2</source>
        <translation>%1 konnte nicht angeheftet werden: %2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
</context>
<context>
    <name>GridZoomButton</name>
    <message>
        <source>Sticker Size</source>
        <translation>Stickergröße</translation>
    </message>
</context>
<context>
    <name>HttpModuleClient</name>
    <message>
        <source>Nothing can be downloaded: the network module could not be loaded (%1).</source>
        <translation>Es kann nichts heruntergeladen werden: Das Netzwerkmodul konnte nicht geladen werden (%1).</translation>
    </message>
</context>
<context>
    <name>HudOverlay</name>
    <message>
        <source>Working…</source>
        <translation>Wird bearbeitet …</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>LinuxFacebookKit</name>
    <message>
        <source>Only secure web links can be shared.</source>
        <translation>Nur sichere Weblinks können geteilt werden.</translation>
    </message>
    <message>
        <source>No web browser could be started to share the link.</source>
        <translation>Kein Webbrowser konnte gestartet werden, um den Link zu teilen.</translation>
    </message>
</context>
<context>
    <name>LinuxReviewPrompt</name>
    <message>
        <source>Enjoying Zibbit?</source>
        <translation>Gefällt dir Zibbit?</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Bewerten</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
</context>
<context>
    <name>LinuxSnapchatKit</name>
    <message>
        <source>Snapchat is not installed.</source>
        <translation>Snapchat ist nicht installiert.</translation>
    </message>
    <message>
        <source>Snapchat could not be started.</source>
        <translation>Snapchat konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>LinuxTikTokKit</name>
    <message>
        <source>The TikTok app could not be started.</source>
        <translation>Die TikTok-App konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The TikTok app is not installed.</source>
        <translation>Die TikTok-App ist nicht installiert.</translation>
    </message>
</context>
<context>
    <name>MediaModule</name>
    <message>
        <source>The help pages and the demo video could not be loaded (%1).</source>
        <translation>Die Hilfeseiten und das Demovideo konnten nicht geladen werden (%1).</translation>
    </message>
    <message>
        <source>The help pages and the demo video are not installed (%1 is not in %2). Install the package zibbit-help to use them.</source>
        <translation>Die Hilfeseiten und das Demovideo sind nicht installiert (%1 liegt nicht in %2). Installiere das Paket zibbit-help, um sie zu nutzen.</translation>
    </message>
</context>
<context>
    <name>NavigationController</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Navigation bar</source>
        <translation>Navigationsleiste</translation>
    </message>
</context>
<context>
    <name>NotificationController</name>
    <message>
        <source>Zibbit Update Available!</source>
        <translation>Zibbit-Update verfügbar!</translation>
    </message>
    <message>
        <source>Get ready! New Zibbit update is now available!</source>
        <translation>Mach dich bereit! Ein neues Zibbit-Update ist jetzt verfügbar!</translation>
    </message>
</context>
<context>
    <name>OpenInMenu</name>
    <message>
        <source>Open “%1” in</source>
        <translation>„%1“ öffnen in</translation>
    </message>
    <message>
        <source>No application on this computer opens this file.</source>
        <translation>Keine Anwendung auf diesem Computer öffnet diese Datei.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>OptionsViewController</name>
    <message>
        <source>Where Are The iMessage Stickers?</source>
        <translation>Wo sind die iMessage-Sticker?</translation>
    </message>
    <message>
        <source>How Do I Stick Them?</source>
        <translation>Wie klebe ich sie?</translation>
    </message>
    <message>
        <source>Invite Friends</source>
        <translation>Freunde einladen</translation>
    </message>
    <message>
        <source> Share Zibbit</source>
        <translation> Zibbit teilen</translation>
    </message>
    <message>
        <source>Rate Us</source>
        <translation>Bewerte uns</translation>
    </message>
    <message>
        <source>Minimize Install Size</source>
        <translation>Installationsgröße verringern</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Zibbit Support</source>
        <translation>Zibbit-Support</translation>
    </message>
    <message>
        <source>Send us your issue!</source>
        <translation>Schick uns dein Anliegen!</translation>
    </message>
    <message>
        <source>Invite via Email</source>
        <translation>Per E-Mail einladen</translation>
    </message>
    <message>
        <source>Invite via iMessage</source>
        <translation>Per iMessage einladen</translation>
    </message>
    <message>
        <source>Copy Invite Link</source>
        <translation>Einladungslink kopieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Check out Zibbit!</source>
        <translation>Schau dir Zibbit an!</translation>
    </message>
    <message>
        <source>Hey - Check out Zibbit

%1</source>
        <translation>Hey – schau dir Zibbit an

%1</translation>
    </message>
    <message>
        <source>Check out Zibbit! %1</source>
        <translation>Schau dir Zibbit an! %1</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Cache Cleared</source>
        <translation>Cache geleert</translation>
    </message>
    <message>
        <source>Your cache has been cleared</source>
        <translation>Dein Cache wurde geleert</translation>
    </message>
    <message>
        <source>Reduce Motion</source>
        <translation>Bewegung reduzieren</translation>
    </message>
    <message>
        <source>Paste After Picking</source>
        <translation>Nach dem Auswählen einfügen</translation>
    </message>
</context>
<context>
    <name>PickerViewController</name>
    <message>
        <source>Tobbles to Pick</source>
        <translation>Tobbles zur Auswahl</translation>
    </message>
    <message>
        <source>No favorites yet: type to search</source>
        <translation>Noch keine Favoriten: Gib einen Suchbegriff ein</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Suche läuft …</translation>
    </message>
</context>
<context>
    <name>PickerWindow</name>
    <message>
        <source>Pick a Tobble</source>
        <translation>Tobble auswählen</translation>
    </message>
</context>
<context>
    <name>PicturesFolderLibrary</name>
    <message>
        <source>no pictures folder is set (XDG_PICTURES_DIR, or the one xdg-user-dirs names)</source>
        <translation>kein Bilderordner festgelegt (XDG_PICTURES_DIR oder der von xdg-user-dirs genannte)</translation>
    </message>
    <message>
        <source>the pictures folder %1 is not writable</source>
        <translation>in den Bilderordner %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the pictures folder %1 is a file, not a folder</source>
        <translation>der Bilderordner %1 ist eine Datei, kein Ordner</translation>
    </message>
    <message>
        <source>the pictures folder %1 cannot be made: %2 is a file, not a folder</source>
        <translation>der Bilderordner %1 kann nicht angelegt werden: %2 ist eine Datei, kein Ordner</translation>
    </message>
    <message>
        <source>the pictures folder %1 cannot be made: %2 is not writable</source>
        <translation>der Bilderordner %1 kann nicht angelegt werden: in %2 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>refusing the album %1: it is a link or not a folder</source>
        <translation>das Album %1 wird abgelehnt: es ist ein Link oder kein Ordner</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot write to %1: %2</source>
        <translation>in %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 while saving %2 to %3</source>
        <translation>%1 beim Speichern von %2 in %3</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>no free name for %1</source>
        <translation>kein freier Name für %1</translation>
    </message>
    <message>
        <source>not an album name: %1</source>
        <translation>kein Albumname: %1</translation>
    </message>
    <message>
        <source>cannot create the album %1: it cannot be made, or is a link or a file</source>
        <translation>das Album %1 kann nicht erstellt werden: es lässt sich nicht anlegen oder ist ein Link oder eine Datei</translation>
    </message>
</context>
<context>
    <name>PlayerViewController</name>
    <message>
        <source>Video player</source>
        <translation>Videoplayer</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>PrefetchCommand</name>
    <message>
        <source>already local</source>
        <translation>schon lokal</translation>
    </message>
    <message>
        <source>downloaded</source>
        <translation>heruntergeladen</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>%1 downloaded, %2 already local, %3 failed</source>
        <translation>%1 heruntergeladen, %2 schon lokal, %3 fehlgeschlagen</translation>
    </message>
    <message>
        <source>zibbit: %1 of %2 files could not be downloaded</source>
        <translation>zibbit: %1 von %2 Dateien konnten nicht heruntergeladen werden</translation>
    </message>
</context>
<context>
    <name>PrivateAttachment</name>
    <message>
        <source>no private temporary folder: %1</source>
        <translation>kein privater temporärer Ordner: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The file could not be prepared for sending.</source>
        <translation>Die Datei konnte nicht zum Senden vorbereitet werden.</translation>
    </message>
</context>
<context>
    <name>RunningAppLauncher</name>
    <message>
        <source>Zibbit was started for this, but it was stopped by a signal (%1) before it answered (it needs a display; run zibbit to see what it says)</source>
        <translation>Zibbit wurde dafür gestartet, aber durch ein Signal (%1) beendet, bevor es antwortete (es braucht einen Bildschirm; starte zibbit, um zu sehen, was es meldet)</translation>
    </message>
    <message>
        <source>Zibbit was started for this, but it ended with status %1 before it answered (it needs a display; run zibbit to see what it says)</source>
        <translation>Zibbit wurde dafür gestartet, aber endete mit Status %1, bevor es antwortete (es braucht einen Bildschirm; starte zibbit, um zu sehen, was es meldet)</translation>
    </message>
    <message>
        <source>no Zibbit runs, and it could not be started: %1</source>
        <translation>Zibbit läuft nicht und konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>Zibbit was started for this, but did not answer within %1 s, so it was stopped (run zibbit to see what it says)</source>
        <translation>Zibbit wurde dafür gestartet, antwortete aber nicht innerhalb von %1 s und wurde daher beendet (starte zibbit, um zu sehen, was es meldet)</translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <source>Search Tobbles</source>
        <translation>Tobbles suchen</translation>
    </message>
    <message>
        <source>No tobble matches “%1”.</source>
        <translation>Kein Tobble passt zu „%1“.</translation>
    </message>
    <message>
        <source>1 tobble found</source>
        <translation>1 Tobble gefunden</translation>
    </message>
    <message>
        <source>%1 tobbles found</source>
        <translation>%1 Tobbles gefunden</translation>
    </message>
</context>
<context>
    <name>SearchResultsViewController</name>
    <message>
        <source>Search Results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Suche läuft …</translation>
    </message>
</context>
<context>
    <name>SendCommand</name>
    <message>
        <source>cannot send to %1: no application on this desktop takes it (none opens %2 links)</source>
        <translation>kann nicht an %1 senden: keine Anwendung auf diesem Desktop nimmt es an (keine öffnet %2-Links)</translation>
    </message>
</context>
<context>
    <name>SettingsViewController</name>
    <message>
        <source>Sticker Size</source>
        <translation>Stickergröße</translation>
    </message>
    <message>
        <source>Three stickers across</source>
        <translation>Drei Sticker nebeneinander</translation>
    </message>
    <message>
        <source>Four stickers across</source>
        <translation>Vier Sticker nebeneinander</translation>
    </message>
</context>
<context>
    <name>ShareDelegateViewController</name>
    <message>
        <source>Add the tobble to your message</source>
        <translation>Füge das Tobble deiner Nachricht hinzu</translation>
    </message>
    <message>
        <source>The message app cannot receive files from Zibbit. The tobble is saved as:
%1</source>
        <translation>Die Nachrichten-App kann keine Dateien von Zibbit annehmen. Das Tobble ist gespeichert als:
%1</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>The mail program could not be started.</source>
        <translation>Das E-Mail-Programm konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Sent using Zibbit!</source>
        <translation>Gesendet mit Zibbit!</translation>
    </message>
</context>
<context>
    <name>ShareRequest</name>
    <message>
        <source>Zibbit offers no %1 on this desktop</source>
        <translation>Zibbit bietet auf diesem Desktop kein %1 an</translation>
    </message>
    <message>
        <source>there is no tobble named %1</source>
        <translation>es gibt kein Tobble namens %1</translation>
    </message>
    <message>
        <source>Zibbit could not show the share screen</source>
        <translation>Zibbit konnte den Teilen-Bildschirm nicht zeigen</translation>
    </message>
    <message>
        <source>Zibbit shows the share screen of %1 and chooses %2</source>
        <translation>Zibbit zeigt den Teilen-Bildschirm von %1 und wählt %2</translation>
    </message>
</context>
<context>
    <name>ShareViewController</name>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
</context>
<context>
    <name>SharingCollectionViewController</name>
    <message>
        <source>Sharing services</source>
        <translation>Teilen-Dienste</translation>
    </message>
</context>
<context>
    <name>SharingCollectionViewHeader</name>
    <message>
        <source>Send it to</source>
        <translation>Senden an</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>SharingManager</name>
    <message>
        <source>Snapchat Error</source>
        <translation>Snapchat-Fehler</translation>
    </message>
    <message>
        <source>Facebook Error</source>
        <translation>Facebook-Fehler</translation>
    </message>
    <message>
        <source>GIF Downloaded!</source>
        <translation>GIF heruntergeladen!</translation>
    </message>
    <message>
        <source>Video Downloaded!</source>
        <translation>Video heruntergeladen!</translation>
    </message>
    <message>
        <source>Zibbit Saved!</source>
        <translation>Zibbit gespeichert!</translation>
    </message>
    <message>
        <source>GIF Copied!</source>
        <translation>GIF kopiert!</translation>
    </message>
    <message>
        <source>Video Copied!</source>
        <translation>Video kopiert!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Could not copy to the clipboard</source>
        <translation>Konnte nicht in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Zibbit requires access to your Photo Library to save</source>
        <translation>Zibbit braucht Zugriff auf deine Bilder, um zu speichern</translation>
    </message>
    <message>
        <source>TikTok Error</source>
        <translation>TikTok-Fehler</translation>
    </message>
    <message>
        <source>error code %1</source>
        <translation>Fehlercode %1</translation>
    </message>
</context>
<context>
    <name>SharingService</name>
    <message>
        <source>Copy
Gif</source>
        <translation>GIF
kopieren</translation>
    </message>
    <message>
        <source>Copy
Video</source>
        <translation>Video
kopieren</translation>
    </message>
    <message>
        <source>Download
Gif</source>
        <translation>GIF
speichern</translation>
    </message>
    <message>
        <source>Download
Video</source>
        <translation>Video
speichern</translation>
    </message>
    <message>
        <source>Share
</source>
        <translation>Teilen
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
        <translation>Nachrichten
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
        <translation>E-Mail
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
        <translation>kein Zibbit dieses Benutzers läuft</translation>
    </message>
    <message>
        <source>the bus name %1 is held by another user (uid %2); nothing was handed to it</source>
        <translation>der Busname %1 gehört einem anderen Benutzer (UID %2); ihm wurde nichts übergeben</translation>
    </message>
    <message>
        <source>no private folder for the single-instance socket: %1</source>
        <translation>kein privater Ordner für den Socket der Einzelinstanz: %1</translation>
    </message>
    <message>
        <source>the URL is longer than %1 bytes</source>
        <translation>die URL ist länger als %1 Bytes</translation>
    </message>
    <message>
        <source>the running Zibbit did not take the URL: %1</source>
        <translation>das laufende Zibbit hat die URL nicht angenommen: %1</translation>
    </message>
    <message>
        <source>no running Zibbit of this user answered</source>
        <translation>kein laufendes Zibbit dieses Benutzers hat geantwortet</translation>
    </message>
    <message>
        <source>the running Zibbit did not answer: %1</source>
        <translation>das laufende Zibbit hat nicht geantwortet: %1</translation>
    </message>
    <message>
        <source>the running Zibbit did not answer</source>
        <translation>das laufende Zibbit hat nicht geantwortet</translation>
    </message>
    <message>
        <source>Zibbit takes shares from its own user only</source>
        <translation>Zibbit nimmt Freigaben nur vom eigenen Benutzer an</translation>
    </message>
    <message>
        <source>Zibbit is not ready for shares</source>
        <translation>Zibbit ist noch nicht bereit zum Teilen</translation>
    </message>
    <message>
        <source>the tobble name is longer than %1 bytes</source>
        <translation>der Tobble-Name ist länger als %1 Bytes</translation>
    </message>
    <message>
        <source>the service name is longer than %1 bytes</source>
        <translation>der Dienstname ist länger als %1 Bytes</translation>
    </message>
</context>
<context>
    <name>SkinToneBarButton</name>
    <message>
        <source>Skin Tones</source>
        <translation>Hauttöne</translation>
    </message>
    <message>
        <source>Showing: %1</source>
        <translation>Angezeigt: %1</translation>
    </message>
</context>
<context>
    <name>SkinToneRow</name>
    <message>
        <source>Skin tone of this tobble</source>
        <translation>Hautton dieses Tobbles</translation>
    </message>
</context>
<context>
    <name>SkinToneViewController</name>
    <message>
        <source>Choose a skin tone</source>
        <translation>Wähle einen Hautton</translation>
    </message>
    <message>
        <source>Skin Tones</source>
        <translation>Hauttöne</translation>
    </message>
</context>
<context>
    <name>SkinTones</name>
    <message>
        <source>All Tones</source>
        <translation>Alle Töne</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Medium-Light</source>
        <translation>Mittelhell</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Medium-Dark</source>
        <translation>Mitteldunkel</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
</context>
<context>
    <name>StoreVersionChecker</name>
    <message>
        <source>The store&apos;s answer is not a release record.</source>
        <translation>Die Antwort des Stores ist kein Versionseintrag.</translation>
    </message>
    <message>
        <source>No new update available.</source>
        <translation>Keine neue Aktualisierung verfügbar.</translation>
    </message>
    <message>
        <source>The new version was released too recently.</source>
        <translation>Die neue Version ist erst vor zu kurzer Zeit erschienen.</translation>
    </message>
    <message>
        <source>The user skipped this version.</source>
        <translation>Der Benutzer hat diese Version übersprungen.</translation>
    </message>
    <message>
        <source>An update was reported within the check period.</source>
        <translation>Innerhalb des Prüfzeitraums wurde bereits eine Aktualisierung gemeldet.</translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>Sets</source>
        <translation>Sets</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Love</source>
        <translation>Liebe</translation>
    </message>
    <message>
        <source>Angry</source>
        <translation>Wütend</translation>
    </message>
    <message>
        <source>Happy</source>
        <translation>Fröhlich</translation>
    </message>
    <message>
        <source>Whoa</source>
        <translation>Wow</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>Tiere</translation>
    </message>
    <message>
        <source>Poo</source>
        <translation>Kacka</translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>Set %1</translation>
    </message>
</context>
<context>
    <name>TabBarController</name>
    <message>
        <source>Zibbit cannot show its stickers: its catalog could not be read.</source>
        <translation>Zibbit kann seine Sticker nicht zeigen: sein Katalog konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Search Tobbles</source>
        <translation>Tobbles suchen</translation>
    </message>
</context>
<context>
    <name>TintView</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TobbleDrag</name>
    <message>
        <source>Not Dropped Yet</source>
        <translation>Noch nicht abgelegt</translation>
    </message>
    <message>
        <source>%1 is still downloading: drop it again in a moment</source>
        <translation>%1 wird noch heruntergeladen: Leg es gleich noch einmal ab</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Herunterladen fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1 could not be downloaded: %2</source>
        <translation>%1 konnte nicht heruntergeladen werden: %2</translation>
    </message>
</context>
<context>
    <name>Tobbles</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Your favorites could not be saved</source>
        <translation>Deine Favoriten konnten nicht gespeichert werden</translation>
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
        <translation>Größere Sticker</translation>
    </message>
    <message>
        <source>Smaller Stickers</source>
        <translation>Kleinere Sticker</translation>
    </message>
    <message>
        <source>Sticker Size as at First</source>
        <translation>Stickergröße wie am Anfang</translation>
    </message>
</context>
<context>
    <name>WebViewController</name>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
</context>
<context>
    <name>XTestPasteKeystroke</name>
    <message>
        <source>Only on X11: Wayland lets no app type into another app&apos;s window, so a picked tobble is only copied.</source>
        <translation>Nur unter X11: Wayland lässt keine App in das Fenster einer anderen tippen, daher wird ein ausgewählter Tobble nur kopiert.</translation>
    </message>
    <message>
        <source>This X server lets no app type keys (it lacks XTEST), so a picked tobble is only copied.</source>
        <translation>Dieser X-Server lässt keine App Tasten tippen (ihm fehlt XTEST), daher wird ein ausgewählter Tobble nur kopiert.</translation>
    </message>
    <message>
        <source>No window had the keyboard before the picker, so nothing was pasted.</source>
        <translation>Vor der Auswahl hatte kein Fenster die Tastatur, daher wurde nichts eingefügt.</translation>
    </message>
    <message>
        <source>The window to paste into has closed, so nothing was pasted.</source>
        <translation>Das Fenster zum Einfügen wurde geschlossen, daher wurde nichts eingefügt.</translation>
    </message>
    <message>
        <source>The keyboard has no Ctrl or V key, so nothing was pasted.</source>
        <translation>Die Tastatur hat keine Strg- oder V-Taste, daher wurde nichts eingefügt.</translation>
    </message>
</context>
</TS>
