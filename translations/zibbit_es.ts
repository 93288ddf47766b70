<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ActivityViewController</name>
    <message>
        <source>Sent using Zibbit!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post to Facebook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not prepare the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pictures folder cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved to Pictures</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlertController</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your settings could not be opened and will not be kept</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppViewController</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssetDownloader</name>
    <message>
        <source>Download Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--set needs a set number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a set number: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--tone needs a skin tone: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a skin tone: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option for list: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a configuration (FILETYPE,SIZE,TYPE): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown or incomplete option for prefetch: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--set and --all exclude each other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>send takes a tobble name and --to SERVICE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a sharing service: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a URL: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>serve-clipboard takes --type MIME FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zibbit: the catalog could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zibbit: there is no set %1; the catalog has sets 0 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zibbit: there is no tobble named %1 (zibbit list shows them)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--background-fetch takes no arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: zibbit [URL...]
       zibbit list [--set N] [--tone TONE] [--json]
       zibbit prefetch [--set N | --all] [--config FILETYPE,SIZE,TYPE]
       zibbit send NAME --to SERVICE
       zibbit --background-fetch
       zibbit --help | --version

Without a command, starts Zibbit (or hands each URL, in order, to the Zibbit already running).

Commands:
  list          the tobbles of every set; set 0 is the favorites set
    --set N     only set N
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
  --background-fetch  check the store for a newer version once; a desktop notice
                and the launcher badge tell about one

Environment:
  ZIBBIT_BUNDLE_DIR   another folder of bundled resources
  ZIBBIT_LOG_LEVEL    verbose, debug, info, warning, error or severe (the default)
  ZIBBIT_ASSET_HOST   another asset server host, for example localhost:8443
  ZIBBIT_CA_FILE      a certificate authority to trust besides the system&apos;s
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zibbit: %1 (see zibbit --help)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zibbit: this request needs the app window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zibbit: the settings cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HudOverlay</name>
    <message>
        <source>Working…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinuxFacebookKit</name>
    <message>
        <source>Only secure web links can be shared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No web browser could be started to share the link.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinuxReviewPrompt</name>
    <message>
        <source>Enjoying Zibbit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinuxSnapchatKit</name>
    <message>
        <source>Snapchat is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapchat could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinuxTikTokKit</name>
    <message>
        <source>The TikTok app could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The TikTok app is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MediaModule</name>
    <message>
        <source>The help pages and the demo video could not be loaded (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help pages and the demo video are not installed (%1 is not in %2). Install the package zibbit-help to use them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NavigationController</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation bar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationController</name>
    <message>
        <source>Zibbit Update Available!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get ready! New Zibbit update is now available!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenInMenu</name>
    <message>
        <source>Open “%1” in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No application on this computer opens this file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsViewController</name>
    <message>
        <source>Where Are The iMessage Stickers?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How Do I Stick Them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite Friends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Share Zibbit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate Us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize Install Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zibbit Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send us your issue!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite via Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite via iMessage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Invite Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check out Zibbit!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hey - Check out Zibbit

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check out Zibbit! %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache Cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your cache has been cleared</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayerViewController</name>
    <message>
        <source>Video player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrefetchCommand</name>
    <message>
        <source>already local</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 downloaded, %2 already local, %3 failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zibbit: %1 of %2 files could not be downloaded</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be prepared for sending.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SendCommand</name>
    <message>
        <source>cannot send to %1: no application on this desktop takes it (none opens %2 links)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsViewController</name>
    <message>
        <source>Sticker Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three stickers across</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four stickers across</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShareDelegateViewController</name>
    <message>
        <source>Add the tobble to your message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The message app cannot receive files from Zibbit. The tobble is saved as:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail program could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent using Zibbit!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShareRequest</name>
    <message>
        <source>Zibbit offers no %1 on this desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no tobble named %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zibbit could not show the share screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zibbit shows the share screen of %1 and chooses %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShareViewController</name>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SharingCollectionViewController</name>
    <message>
        <source>Sharing services</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SharingCollectionViewHeader</name>
    <message>
        <source>Send it to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SharingManager</name>
    <message>
        <source>Snapchat Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facebook Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIF Downloaded!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Downloaded!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zibbit Saved!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIF Copied!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Copied!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not copy to the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zibbit requires access to your Photo Library to save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TikTok Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SharingService</name>
    <message>
        <source>Copy
Gif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy
Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download
Gif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download
Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapchat
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messages
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facebook
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messenger
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instagram
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WhatsApp
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twitter
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TikTok
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SkinToneBarButton</name>
    <message>
        <source>Skin Tones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Showing: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SkinToneRow</name>
    <message>
        <source>Skin tone of this tobble</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SkinToneViewController</name>
    <message>
        <source>Choose a skin tone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skin Tones</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SkinTones</name>
    <message>
        <source>All Tones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium-Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium-Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>Sets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Love</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Happy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whoa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TabBarController</name>
    <message>
        <source>Zibbit cannot show its stickers: its catalog could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TintView</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tobbles</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your favorites could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TobblesCollectionViewController</name>
    <message>
        <source>Tobbles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larger Stickers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smaller Stickers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sticker Size as at First</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebViewController</name>
    <message>
        <source>Help page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
