<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ActivityViewController</name>
    <message>
        <source>Sent using Zibbit!</source>
        <translation>Zibbit から送信!</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Open in %1</source>
        <translation>%1 で開く</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Save to Pictures</source>
        <translation>ピクチャに保存</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Post to Facebook</source>
        <translation>Facebook に投稿</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Could not prepare the file</source>
        <translation>ファイルを準備できませんでした</translation>
    </message>
    <message>
        <source>The pictures folder cannot be written</source>
        <translation>ピクチャフォルダに書き込めません</translation>
    </message>
    <message>
        <source>Saved to Pictures</source>
        <translation>ピクチャに保存しました</translation>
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
        <translation>エラー</translation>
    </message>
    <message>
        <source>Your settings could not be opened and will not be kept</source>
        <translation>設定を開けなかったため、設定は保存されません</translation>
    </message>
</context>
<context>
    <name>AppViewController</name>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
</context>
<context>
    <name>AssetBytes</name>
    <message>
        <source>The server&apos;s answer is not an %1 file.</source>
        <translation>サーバーの応答は %1 ファイルではありません。</translation>
    </message>
    <message>
        <source>The server&apos;s answer is not a %1 file.</source>
        <translation>サーバーの応答は %1 ファイルではありません。</translation>
    </message>
    <message>
        <source>The %1 file arrived incomplete: it ends before its own structure does.</source>
        <translation>%1 ファイルが不完全な状態で届きました: ファイル自身の構造より先に終わっています。</translation>
    </message>
    <message>
        <source>The %1 file has unexpected bytes after its end.</source>
        <translation>%1 ファイルの終わりの後に予期しないバイトがあります。</translation>
    </message>
    <message>
        <source>The %1 file is damaged.</source>
        <translation>%1 ファイルが破損しています。</translation>
    </message>
</context>
<context>
    <name>AssetDownloader</name>
    <message>
        <source>Download Error</source>
        <translation>ダウンロードエラー</translation>
    </message>
    <message>
        <source>The download folder %1 cannot be created.</source>
        <translation>ダウンロードフォルダ %1 を作成できません。</translation>
    </message>
    <message>
        <source>The download ended without its file.</source>
        <translation>ダウンロードはファイルなしで終了しました。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--set needs a set number</source>
        <translation>--set にはセット番号が必要です</translation>
    </message>
    <message>
        <source>not a set number: %1</source>
        <translation>セット番号ではありません: %1</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>%1 のいずれか</translation>
    </message>
    <message>
        <source>--tone needs a skin tone: %1</source>
        <translation>--tone には肌の色が必要です: %1</translation>
    </message>
    <message>
        <source>not a skin tone: %1 (%2)</source>
        <translation>肌の色ではありません: %1 (%2)</translation>
    </message>
    <message>
        <source>unknown option for list: %1</source>
        <translation>list の不明なオプション: %1</translation>
    </message>
    <message>
        <source>not a configuration (FILETYPE,SIZE,TYPE): %1</source>
        <translation>設定ではありません (ファイル形式,サイズ,種類): %1</translation>
    </message>
    <message>
        <source>unknown or incomplete option for prefetch: %1</source>
        <translation>prefetch の不明または不完全なオプション: %1</translation>
    </message>
    <message>
        <source>--set and --all exclude each other</source>
        <translation>--set と --all は同時に使えません</translation>
    </message>
    <message>
        <source>send takes a tobble name and --to SERVICE</source>
        <translation>send には tobble の名前と --to サービス が必要です</translation>
    </message>
    <message>
        <source>not a sharing service: %1</source>
        <translation>共有サービスではありません: %1</translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation>不明なコマンド: %1</translation>
    </message>
    <message>
        <source>not a URL: %1</source>
        <translation>URL ではありません: %1</translation>
    </message>
    <message>
        <source>serve-clipboard takes --type MIME FILE</source>
        <translation>serve-clipboard には --type MIME ファイル が必要です</translation>
    </message>
    <message>
        <source>zibbit: the catalog could not be read: %1</source>
        <translation>zibbit: カタログを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>zibbit: there is no set %1; the catalog has sets 0 to %2</source>
        <translation>zibbit: セット %1 はありません。カタログにはセット 0 から %2 があります</translation>
    </message>
    <message>
        <source>zibbit: there is no tobble named %1 (zibbit list shows them)</source>
        <translation>zibbit: %1 という tobble はありません (zibbit list で一覧を表示できます)</translation>
    </message>
    <message>
        <source>--background-fetch takes no arguments</source>
        <translation>--background-fetch は引数を取りません</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>不明なオプション: %1</translation>
    </message>
    <message>
        <source>zibbit: %1 (see zibbit --help)</source>
        <translation>zibbit: %1 (zibbit --help を参照してください)</translation>
    </message>
    <message>
        <source>zibbit: this request needs the app window</source>
        <translation>zibbit: この要求にはアプリのウィンドウが必要です</translation>
    </message>
    <message>
        <source>zibbit: the settings cannot be read: %1</source>
        <translation>zibbit: 設定を読み込めません: %1</translation>
    </message>
    <message>
        <source>--search needs the words to look for</source>
        <translation>--search には検索する語句が必要です</translation>
    </message>
    <message>
        <source>--set and --search exclude each other: search looks in every set</source>
        <translation>--set と --search は同時に使えません: 検索はすべてのセットを対象にします</translation>
    </message>
    <message>
        <source>%1 takes one tobble name</source>
        <translation>%1 には tobble の名前を 1 つ指定してください</translation>
    </message>
    <message>
        <source>zibbit: searching without synonyms: %1</source>
        <translation>zibbit: 類義語なしで検索します: %1</translation>
    </message>
    <message>
        <source>zibbit: no tobble matches %1</source>
        <translation>zibbit: %1 に一致する tobble はありません</translation>
    </message>
    <message>
        <source>zibbit: %1 is not pinned</source>
        <translation>zibbit: %1 はピン留めされていません</translation>
    </message>
    <message>
        <source>✔ %1 is pinned already</source>
        <translation>✔ %1 はすでにピン留めされています</translation>
    </message>
    <message>
        <source>zibbit: %1 could not be pinned: %2</source>
        <translation>zibbit: %1 をピン留めできませんでした: %2</translation>
    </message>
    <message>
        <source>zibbit: %1 could not be unpinned: %2</source>
        <translation>zibbit: %1 のピン留めを外せませんでした: %2</translation>
    </message>
    <message>
        <source>✔ %1 is pinned to the favorites</source>
        <translation>✔ %1 をお気に入りにピン留めしました</translation>
    </message>
    <message>
        <source>✔ %1 is no longer pinned</source>
        <translation>✔ %1 のピン留めを外しました</translation>
    </message>
    <message>
        <source>pick takes no arguments</source>
        <translation>pick は引数を取りません</translation>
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
        <translation>使い方: zibbit [URL...]
        zibbit list [--set N | --search 語句] [--tone トーン] [--json]
        zibbit prefetch [--set N | --all] [--config ファイル形式,サイズ,種類]
        zibbit send 名前 --to サービス
        zibbit pick
        zibbit pin 名前 | unpin 名前
        zibbit --background-fetch
        zibbit --help | --version

コマンドなしでは Zibbit を起動します(または、各 URL を順に、起動中の Zibbit に渡します)。

コマンド:
  list          すべてのセットの tobble を表示します。セット 0 はお気に入りで、
                ピン留めした tobble が印付きで先頭に並びます
    --set N     セット N だけ
    --search 語句  すべてのセットから、検索欄と同じように一致する tobble を
                一致度の高い順に表示。一致するものがなければ終了ステータス 1
    --tone トーン  肌の色があるデザインについて、グリッドと同じくこの肌の色だけ:
                all, yellow, light, medium-light, medium, medium-dark, dark
    --json      JSON で出力: セットの配列で、各セットはデザインと肌の色を含む
                tobble の配列
  prefetch      オフラインで使うためにセットのファイルをダウンロードします
                (既定ではすべてのセット)
    --config    このバリエーションだけ(例: gif,facebook,matted)。既定では
                共有サービスが送るバリエーション
  send          共有サービスをタップしたときと同じように tobble を送り(必要なら
                先にダウンロード)、最初のお気に入りにします。サービスは
                copyGif、copyVideo、downloadGif、downloadVideo(ピクチャフォルダへ)、
                facebook、snapchat、instagram、tiktok のいずれか、または Zibbit の
                ウィンドウが表示する ios(共有シート)、iMessage、messenger、whatsapp、
                email のいずれかです(必要なら Zibbit を起動します)
  pick          語句で tobble を探し、Enter で GIF としてコピーする小さな
                ウィンドウを開きます(Zibbit が起動中なら、その Zibbit が表示します)
  pin           tobble をお気に入りの先頭(先にピン留めしたものの後ろ)に
                固定します。送信しても押し出されません
  unpin         ピン留めを外し、送信に合わせてまた先頭から動くようにします
  --background-fetch  ストアで新しいバージョンを一度確認します。見つかると
                デスクトップ通知とランチャーのバッジで知らせます

環境変数:
  ZIBBIT_BUNDLE_DIR   同梱リソースの別のフォルダ
  ZIBBIT_LOG_LEVEL    verbose、debug、info、warning、error、severe(既定)
  ZIBBIT_ASSET_HOST   別のアセットサーバー(例: localhost:8443)
  ZIBBIT_CA_FILE      システムの認証局に加えて信頼する認証局
</translation>
    </message>
    <message>
        <source>SET</source>
        <translation>セット</translation>
    </message>
    <message>
        <source>ROW</source>
        <translation>行</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>TONES</source>
        <translation>肌の色</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>あり</translation>
    </message>
    <message>
        <source>no</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>pinned</source>
        <translation>ピン留め</translation>
    </message>
</context>
<context>
    <name>CurlTransfer</name>
    <message>
        <source>The request was cancelled.</source>
        <translation>リクエストはキャンセルされました。</translation>
    </message>
    <message>
        <source>cannot start a request</source>
        <translation>リクエストを開始できません</translation>
    </message>
    <message>
        <source>The file is larger than %1 bytes, the most accepted for it.</source>
        <translation>ファイルが %1 バイトを超えています。これが受け入れられる上限です。</translation>
    </message>
    <message>
        <source>The download timed out: the server did not answer in full within %1 s.</source>
        <translation>ダウンロードがタイムアウトしました: サーバーが %1 秒以内に完全に応答しませんでした。</translation>
    </message>
    <message>
        <source>Response status code was unacceptable: %1.</source>
        <translation>応答のステータスコードが受け入れられません: %1。</translation>
    </message>
    <message>
        <source>Response content type &quot;%1&quot; was unacceptable.</source>
        <translation>応答のコンテンツタイプ「%1」は受け入れられません。</translation>
    </message>
    <message>
        <source>%1 while saving %2 to %3</source>
        <translation>%2 を %3 に保存中: %1</translation>
    </message>
</context>
<context>
    <name>FavoritePin</name>
    <message>
        <source>Unpin</source>
        <translation>ピン留めを外す</translation>
    </message>
    <message>
        <source>Pin to Favorites</source>
        <translation>お気に入りにピン留め</translation>
    </message>
    <message>
        <source>%1 could not be unpinned: %2</source>
        <translation>%1 のピン留めを外せませんでした: %2</translation>
    </message>
    <message>
        <source>%1 could not be pinned: %2</source>
        <translation>%1 をピン留めできませんでした: %2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>お気に入り</translation>
    </message>
</context>
<context>
    <name>GridZoomButton</name>
    <message>
        <source>Sticker Size</source>
        <translation>ステッカーのサイズ</translation>
    </message>
</context>
<context>
    <name>HttpModuleClient</name>
    <message>
        <source>Nothing can be downloaded: the network module could not be loaded (%1).</source>
        <translation>ダウンロードできません。ネットワークモジュールを読み込めませんでした（%1）。</translation>
    </message>
</context>
<context>
    <name>HudOverlay</name>
    <message>
        <source>Working…</source>
        <translation>処理中…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
</context>
<context>
    <name>LinuxFacebookKit</name>
    <message>
        <source>Only secure web links can be shared.</source>
        <translation>共有できるのは安全なウェブリンクだけです。</translation>
    </message>
    <message>
        <source>No web browser could be started to share the link.</source>
        <translation>リンクを共有するためのウェブブラウザを起動できませんでした。</translation>
    </message>
</context>
<context>
    <name>LinuxReviewPrompt</name>
    <message>
        <source>Enjoying Zibbit?</source>
        <translation>Zibbit を楽しんでいますか?</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>評価する</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>今はしない</translation>
    </message>
</context>
<context>
    <name>LinuxSnapchatKit</name>
    <message>
        <source>Snapchat is not installed.</source>
        <translation>Snapchat がインストールされていません。</translation>
    </message>
    <message>
        <source>Snapchat could not be started.</source>
        <translation>Snapchat を起動できませんでした。</translation>
    </message>
</context>
<context>
    <name>LinuxTikTokKit</name>
    <message>
        <source>The TikTok app could not be started.</source>
        <translation>TikTok アプリを起動できませんでした。</translation>
    </message>
    <message>
        <source>The TikTok app is not installed.</source>
        <translation>TikTok アプリがインストールされていません。</translation>
    </message>
</context>
<context>
    <name>MediaModule</name>
    <message>
        <source>The help pages and the demo video could not be loaded (%1).</source>
        <translation>ヘルプページとデモ動画を読み込めませんでした (%1)。</translation>
    </message>
    <message>
        <source>The help pages and the demo video are not installed (%1 is not in %2). Install the package zibbit-help to use them.</source>
        <translation>ヘルプページとデモ動画がインストールされていません (%1 が %2 にありません)。使うにはパッケージ zibbit-help をインストールしてください。</translation>
    </message>
</context>
<context>
    <name>NavigationController</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Navigation bar</source>
        <translation>ナビゲーションバー</translation>
    </message>
</context>
<context>
    <name>NotificationController</name>
    <message>
        <source>Zibbit Update Available!</source>
        <translation>Zibbit のアップデートがあります!</translation>
    </message>
    <message>
        <source>Get ready! New Zibbit update is now available!</source>
        <translation>お待たせしました! Zibbit の新しいアップデートが利用できます!</translation>
    </message>
</context>
<context>
    <name>OpenInMenu</name>
    <message>
        <source>Open “%1” in</source>
        <translation>「%1」を開くアプリ</translation>
    </message>
    <message>
        <source>No application on this computer opens this file.</source>
        <translation>このコンピューターにはこのファイルを開けるアプリケーションがありません。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>OptionsViewController</name>
    <message>
        <source>Where Are The iMessage Stickers?</source>
        <translation>iMessage のステッカーはどこ?</translation>
    </message>
    <message>
        <source>How Do I Stick Them?</source>
        <translation>ステッカーの使い方</translation>
    </message>
    <message>
        <source>Invite Friends</source>
        <translation>友達を招待</translation>
    </message>
    <message>
        <source> Share Zibbit</source>
        <translation> Zibbit を共有</translation>
    </message>
    <message>
        <source>Rate Us</source>
        <translation>評価する</translation>
    </message>
    <message>
        <source>Minimize Install Size</source>
        <translation>インストールサイズを小さくする</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>利用規約</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Zibbit Support</source>
        <translation>Zibbit サポート</translation>
    </message>
    <message>
        <source>Send us your issue!</source>
        <translation>お困りのことをお知らせください!</translation>
    </message>
    <message>
        <source>Invite via Email</source>
        <translation>メールで招待</translation>
    </message>
    <message>
        <source>Invite via iMessage</source>
        <translation>iMessage で招待</translation>
    </message>
    <message>
        <source>Copy Invite Link</source>
        <translation>招待リンクをコピー</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Check out Zibbit!</source>
        <translation>Zibbit を見てみて!</translation>
    </message>
    <message>
        <source>Hey - Check out Zibbit

%1</source>
        <translation>ねえ、Zibbit を見てみて

%1</translation>
    </message>
    <message>
        <source>Check out Zibbit! %1</source>
        <translation>Zibbit を見てみて! %1</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>利用できません</translation>
    </message>
    <message>
        <source>Cache Cleared</source>
        <translation>キャッシュを消去しました</translation>
    </message>
    <message>
        <source>Your cache has been cleared</source>
        <translation>キャッシュを消去しました</translation>
    </message>
    <message>
        <source>Reduce Motion</source>
        <translation>動きを減らす</translation>
    </message>
    <message>
        <source>Paste After Picking</source>
        <translation>選んだら貼り付ける</translation>
    </message>
</context>
<context>
    <name>PickerViewController</name>
    <message>
        <source>Tobbles to Pick</source>
        <translation>選べる tobble</translation>
    </message>
    <message>
        <source>No favorites yet: type to search</source>
        <translation>お気に入りはまだありません。入力して検索してください</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>検索中…</translation>
    </message>
</context>
<context>
    <name>PickerWindow</name>
    <message>
        <source>Pick a Tobble</source>
        <translation>tobble を選ぶ</translation>
    </message>
</context>
<context>
    <name>PicturesFolderLibrary</name>
    <message>
        <source>no pictures folder is set (XDG_PICTURES_DIR, or the one xdg-user-dirs names)</source>
        <translation>ピクチャフォルダが設定されていません (XDG_PICTURES_DIR、または xdg-user-dirs が示すもの)</translation>
    </message>
    <message>
        <source>the pictures folder %1 is not writable</source>
        <translation>ピクチャフォルダ %1 に書き込めません</translation>
    </message>
    <message>
        <source>the pictures folder %1 is a file, not a folder</source>
        <translation>ピクチャフォルダ %1 はフォルダではなくファイルです</translation>
    </message>
    <message>
        <source>the pictures folder %1 cannot be made: %2 is a file, not a folder</source>
        <translation>ピクチャフォルダ %1 を作成できません: %2 はフォルダではなくファイルです</translation>
    </message>
    <message>
        <source>the pictures folder %1 cannot be made: %2 is not writable</source>
        <translation>ピクチャフォルダ %1 を作成できません: %2 に書き込めません</translation>
    </message>
    <message>
        <source>refusing the album %1: it is a link or not a folder</source>
        <translation>アルバム %1 を拒否しました: リンクであるか、フォルダではありません</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>cannot write to %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>%1 while saving %2 to %3</source>
        <translation>%2 を %3 に保存中: %1</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <translation>%1 を保存できません: %2</translation>
    </message>
    <message>
        <source>no free name for %1</source>
        <translation>%1 に使える名前がありません</translation>
    </message>
    <message>
        <source>not an album name: %1</source>
        <translation>アルバム名ではありません: %1</translation>
    </message>
    <message>
        <source>cannot create the album %1: it cannot be made, or is a link or a file</source>
        <translation>アルバム %1 を作成できません: 作成できないか、リンクまたはファイルです</translation>
    </message>
</context>
<context>
    <name>PlayerViewController</name>
    <message>
        <source>Video player</source>
        <translation>ビデオプレーヤー</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>再生位置</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>PrefetchCommand</name>
    <message>
        <source>already local</source>
        <translation>ダウンロード済み</translation>
    </message>
    <message>
        <source>downloaded</source>
        <translation>ダウンロードしました</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>失敗: %1</translation>
    </message>
    <message>
        <source>%1 downloaded, %2 already local, %3 failed</source>
        <translation>ダウンロード %1 件、ダウンロード済み %2 件、失敗 %3 件</translation>
    </message>
    <message>
        <source>zibbit: %1 of %2 files could not be downloaded</source>
        <translation>zibbit: %2 件中 %1 件のファイルをダウンロードできませんでした</translation>
    </message>
</context>
<context>
    <name>PrivateAttachment</name>
    <message>
        <source>no private temporary folder: %1</source>
        <translation>専用の一時フォルダがありません: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>The file could not be prepared for sending.</source>
        <translation>送信用のファイルを準備できませんでした。</translation>
    </message>
</context>
<context>
    <name>RunningAppLauncher</name>
    <message>
        <source>Zibbit was started for this, but it was stopped by a signal (%1) before it answered (it needs a display; run zibbit to see what it says)</source>
        <translation>このために Zibbit を起動しましたが、応答する前にシグナル (%1) で停止しました (ディスプレイが必要です。zibbit を実行してメッセージを確認してください)</translation>
    </message>
    <message>
        <source>Zibbit was started for this, but it ended with status %1 before it answered (it needs a display; run zibbit to see what it says)</source>
        <translation>このために Zibbit を起動しましたが、応答する前に状態 %1 で終了しました (ディスプレイが必要です。zibbit を実行してメッセージを確認してください)</translation>
    </message>
    <message>
        <source>no Zibbit runs, and it could not be started: %1</source>
        <translation>Zibbit は実行されておらず、起動できませんでした: %1</translation>
    </message>
    <message>
        <source>Zibbit was started for this, but did not answer within %1 s, so it was stopped (run zibbit to see what it says)</source>
        <translation>このために Zibbit を起動しましたが、%1 秒以内に応答しなかったため停止しました (zibbit を実行してメッセージを確認してください)</translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <source>Search Tobbles</source>
        <translation>tobble を検索</translation>
    </message>
    <message>
        <source>No tobble matches “%1”.</source>
        <translation>「%1」に一致する tobble はありません。</translation>
    </message>
    <message>
        <source>1 tobble found</source>
        <translation>tobble が 1 件見つかりました</translation>
    </message>
    <message>
        <source>%1 tobbles found</source>
        <translation>tobble が %1 件見つかりました</translation>
    </message>
</context>
<context>
    <name>SearchResultsViewController</name>
    <message>
        <source>Search Results</source>
        <translation>検索結果</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>検索中…</translation>
    </message>
</context>
<context>
    <name>SendCommand</name>
    <message>
        <source>cannot send to %1: no application on this desktop takes it (none opens %2 links)</source>
        <translation>%1 に送信できません: このデスクトップには受け取れるアプリケーションがありません (%2 リンクを開けるものがありません)</translation>
    </message>
</context>
<context>
    <name>SettingsViewController</name>
    <message>
        <source>Sticker Size</source>
        <translation>ステッカーのサイズ</translation>
    </message>
    <message>
        <source>Three stickers across</source>
        <translation>横に 3 つ</translation>
    </message>
    <message>
        <source>Four stickers across</source>
        <translation>横に 4 つ</translation>
    </message>
</context>
<context>
    <name>ShareDelegateViewController</name>
    <message>
        <source>Add the tobble to your message</source>
        <translation>tobble をメッセージに追加してください</translation>
    </message>
    <message>
        <source>The message app cannot receive files from Zibbit. The tobble is saved as:
%1</source>
        <translation>メッセージアプリは Zibbit からファイルを受け取れません。tobble の保存先:
%1</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>The mail program could not be started.</source>
        <translation>メールプログラムを起動できませんでした。</translation>
    </message>
    <message>
        <source>Sent using Zibbit!</source>
        <translation>Zibbit から送信!</translation>
    </message>
</context>
<context>
    <name>ShareRequest</name>
    <message>
        <source>Zibbit offers no %1 on this desktop</source>
        <translation>このデスクトップでは Zibbit は %1 を提供していません</translation>
    </message>
    <message>
        <source>there is no tobble named %1</source>
        <translation>%1 という tobble はありません</translation>
    </message>
    <message>
        <source>Zibbit could not show the share screen</source>
        <translation>Zibbit は共有画面を表示できませんでした</translation>
    </message>
    <message>
        <source>Zibbit shows the share screen of %1 and chooses %2</source>
        <translation>Zibbit は %1 の共有画面を表示し、%2 を選びます</translation>
    </message>
</context>
<context>
    <name>ShareViewController</name>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
</context>
<context>
    <name>SharingCollectionViewController</name>
    <message>
        <source>Sharing services</source>
        <translation>共有サービス</translation>
    </message>
</context>
<context>
    <name>SharingCollectionViewHeader</name>
    <message>
        <source>Send it to</source>
        <translation>送信先</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>SharingManager</name>
    <message>
        <source>Snapchat Error</source>
        <translation>Snapchat エラー</translation>
    </message>
    <message>
        <source>Facebook Error</source>
        <translation>Facebook エラー</translation>
    </message>
    <message>
        <source>GIF Downloaded!</source>
        <translation>GIF を保存しました!</translation>
    </message>
    <message>
        <source>Video Downloaded!</source>
        <translation>動画を保存しました!</translation>
    </message>
    <message>
        <source>Zibbit Saved!</source>
        <translation>Zibbit を保存しました!</translation>
    </message>
    <message>
        <source>GIF Copied!</source>
        <translation>GIF をコピーしました!</translation>
    </message>
    <message>
        <source>Video Copied!</source>
        <translation>動画をコピーしました!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Could not copy to the clipboard</source>
        <translation>クリップボードにコピーできませんでした</translation>
    </message>
    <message>
        <source>Zibbit requires access to your Photo Library to save</source>
        <translation>保存するには Zibbit にピクチャへのアクセスが必要です</translation>
    </message>
    <message>
        <source>TikTok Error</source>
        <translation>TikTok エラー</translation>
    </message>
    <message>
        <source>error code %1</source>
        <translation>エラーコード %1</translation>
    </message>
</context>
<context>
    <name>SharingService</name>
    <message>
        <source>Copy
Gif</source>
        <translation>GIF を
コピー</translation>
    </message>
    <message>
        <source>Copy
Video</source>
        <translation>動画を
コピー</translation>
    </message>
    <message>
        <source>Download
Gif</source>
        <translation>GIF を
保存</translation>
    </message>
    <message>
        <source>Download
Video</source>
        <translation>動画を
保存</translation>
    </message>
    <message>
        <source>Share
</source>
        <translation>共有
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
        <translation>メッセージ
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
        <translation>メール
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
        <translation>このユーザーの Zibbit は実行されていません</translation>
    </message>
    <message>
        <source>the bus name %1 is held by another user (uid %2); nothing was handed to it</source>
        <translation>バス名 %1 は別のユーザー (uid %2) が保持しています。何も渡していません</translation>
    </message>
    <message>
        <source>no private folder for the single-instance socket: %1</source>
        <translation>単一インスタンス用ソケットの専用フォルダがありません: %1</translation>
    </message>
    <message>
        <source>the URL is longer than %1 bytes</source>
        <translation>URL が %1 バイトを超えています</translation>
    </message>
    <message>
        <source>the running Zibbit did not take the URL: %1</source>
        <translation>実行中の Zibbit が URL を受け取りませんでした: %1</translation>
    </message>
    <message>
        <source>no running Zibbit of this user answered</source>
        <translation>このユーザーの実行中の Zibbit から応答がありません</translation>
    </message>
    <message>
        <source>the running Zibbit did not answer: %1</source>
        <translation>実行中の Zibbit が応答しませんでした: %1</translation>
    </message>
    <message>
        <source>the running Zibbit did not answer</source>
        <translation>実行中の Zibbit が応答しませんでした</translation>
    </message>
    <message>
        <source>Zibbit takes shares from its own user only</source>
        <translation>Zibbit は自分のユーザーからの共有のみを受け付けます</translation>
    </message>
    <message>
        <source>Zibbit is not ready for shares</source>
        <translation>Zibbit はまだ共有の準備ができていません</translation>
    </message>
    <message>
        <source>the tobble name is longer than %1 bytes</source>
        <translation>tobble の名前が %1 バイトを超えています</translation>
    </message>
    <message>
        <source>the service name is longer than %1 bytes</source>
        <translation>サービス名が %1 バイトを超えています</translation>
    </message>
</context>
<context>
    <name>SkinToneBarButton</name>
    <message>
        <source>Skin Tones</source>
        <translation>肌の色</translation>
    </message>
    <message>
        <source>Showing: %1</source>
        <translation>表示中: %1</translation>
    </message>
</context>
<context>
    <name>SkinToneRow</name>
    <message>
        <source>Skin tone of this tobble</source>
        <translation>この tobble の肌の色</translation>
    </message>
</context>
<context>
    <name>SkinToneViewController</name>
    <message>
        <source>Choose a skin tone</source>
        <translation>肌の色を選択</translation>
    </message>
    <message>
        <source>Skin Tones</source>
        <translation>肌の色</translation>
    </message>
</context>
<context>
    <name>SkinTones</name>
    <message>
        <source>All Tones</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>イエロー</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Medium-Light</source>
        <translation>ミディアムライト</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>ミディアム</translation>
    </message>
    <message>
        <source>Medium-Dark</source>
        <translation>ミディアムダーク</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
</context>
<context>
    <name>StoreVersionChecker</name>
    <message>
        <source>The store&apos;s answer is not a release record.</source>
        <translation>ストアの応答はリリース情報ではありません。</translation>
    </message>
    <message>
        <source>No new update available.</source>
        <translation>新しいアップデートはありません。</translation>
    </message>
    <message>
        <source>The new version was released too recently.</source>
        <translation>新しいバージョンは公開されて間もないです。</translation>
    </message>
    <message>
        <source>The user skipped this version.</source>
        <translation>ユーザーはこのバージョンをスキップしました。</translation>
    </message>
    <message>
        <source>An update was reported within the check period.</source>
        <translation>確認期間内にすでにアップデートが通知されています。</translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>Sets</source>
        <translation>セット</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Love</source>
        <translation>ラブ</translation>
    </message>
    <message>
        <source>Angry</source>
        <translation>怒り</translation>
    </message>
    <message>
        <source>Happy</source>
        <translation>ハッピー</translation>
    </message>
    <message>
        <source>Whoa</source>
        <translation>びっくり</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>動物</translation>
    </message>
    <message>
        <source>Poo</source>
        <translation>うんち</translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>セット %1</translation>
    </message>
</context>
<context>
    <name>TabBarController</name>
    <message>
        <source>Zibbit cannot show its stickers: its catalog could not be read.</source>
        <translation>Zibbit はステッカーを表示できません: カタログを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Search Tobbles</source>
        <translation>tobble を検索</translation>
    </message>
</context>
<context>
    <name>TintView</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>TobbleDrag</name>
    <message>
        <source>Not Dropped Yet</source>
        <translation>まだドロップできません</translation>
    </message>
    <message>
        <source>%1 is still downloading: drop it again in a moment</source>
        <translation>%1 はまだダウンロード中です。少ししてからもう一度ドロップしてください</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>ダウンロードに失敗しました</translation>
    </message>
    <message>
        <source>%1 could not be downloaded: %2</source>
        <translation>%1 をダウンロードできませんでした: %2</translation>
    </message>
</context>
<context>
    <name>Tobbles</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Your favorites could not be saved</source>
        <translation>お気に入りを保存できませんでした</translation>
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
        <translation>ステッカーを大きく</translation>
    </message>
    <message>
        <source>Smaller Stickers</source>
        <translation>ステッカーを小さく</translation>
    </message>
    <message>
        <source>Sticker Size as at First</source>
        <translation>ステッカーを元のサイズに</translation>
    </message>
</context>
<context>
    <name>WebViewController</name>
    <message>
        <source>Help page</source>
        <translation>ヘルプページ</translation>
    </message>
</context>
<context>
    <name>XTestPasteKeystroke</name>
    <message>
        <source>Only on X11: Wayland lets no app type into another app&apos;s window, so a picked tobble is only copied.</source>
        <translation>X11 のみ: Wayland ではアプリが他のアプリのウィンドウに入力できないため、選んだ tobble はコピーされるだけです。</translation>
    </message>
    <message>
        <source>This X server lets no app type keys (it lacks XTEST), so a picked tobble is only copied.</source>
        <translation>この X サーバーではアプリがキー入力できない (XTEST がない) ため、選んだ tobble はコピーされるだけです。</translation>
    </message>
    <message>
        <source>No window had the keyboard before the picker, so nothing was pasted.</source>
        <translation>ピッカーの前にキーボードを持っていたウィンドウがないため、何も貼り付けませんでした。</translation>
    </message>
    <message>
        <source>The window to paste into has closed, so nothing was pasted.</source>
        <translation>貼り付け先のウィンドウが閉じられたため、何も貼り付けませんでした。</translation>
    </message>
    <message>
        <source>The keyboard has no Ctrl or V key, so nothing was pasted.</source>
        <translation>キーボードに Ctrl か V のキーがないため、何も貼り付けませんでした。</translation>
    </message>
</context>
</TS>
