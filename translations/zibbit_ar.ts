<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>ActivityViewController</name>
    <message>
        <source>Sent using Zibbit!</source>
        <translation>أُرسل باستخدام Zibbit!</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>مشاركة</translation>
    </message>
    <message>
        <source>Open in %1</source>
        <translation>فتح في %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Save to Pictures</source>
        <translation>حفظ في الصور</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>البريد</translation>
    </message>
    <message>
        <source>Post to Facebook</source>
        <translation>نشر على Facebook</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Could not prepare the file</source>
        <translation>تعذّر تجهيز الملف</translation>
    </message>
    <message>
        <source>The pictures folder cannot be written</source>
        <translation>لا يمكن الكتابة في مجلد الصور</translation>
    </message>
    <message>
        <source>Saved to Pictures</source>
        <translation>حُفظ في الصور</translation>
    </message>
</context>
<context>
    <name>AlertController</name>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Your settings could not be opened and will not be kept</source>
        <translation>تعذّر فتح إعداداتك ولن تُحفظ</translation>
    </message>
</context>
<context>
    <name>AppViewController</name>
    <message>
        <source>Options</source>
        <translation>الخيارات</translation>
    </message>
</context>
<context>
    <name>AssetBytes</name>
    <message>
        <source>The server&apos;s answer is not an %1 file.</source>
        <translation>ردّ الخادم ليس ملف %1.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is not a %1 file.</source>
        <translation>ردّ الخادم ليس ملف %1.</translation>
    </message>
    <message>
        <source>The %1 file arrived incomplete: it ends before its own structure does.</source>
        <translation>وصل ملف %1 ناقصًا: ينتهي قبل أن تنتهي بنيته.</translation>
    </message>
    <message>
        <source>The %1 file has unexpected bytes after its end.</source>
        <translation>يحتوي ملف %1 على بايتات غير متوقعة بعد نهايته.</translation>
    </message>
    <message>
        <source>The %1 file is damaged.</source>
        <translation>ملف %1 تالف.</translation>
    </message>
</context>
<context>
    <name>AssetDownloader</name>
    <message>
        <source>Download Error</source>
        <translation>خطأ في التنزيل</translation>
    </message>
    <message>
        <source>The download folder %1 cannot be created.</source>
        <translation>لا يمكن إنشاء مجلد التنزيل %1.</translation>
    </message>
    <message>
        <source>The download ended without its file.</source>
        <translation>انتهى التنزيل دون ملفه.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--set needs a set number</source>
        <translation>يحتاج --set إلى رقم مجموعة</translation>
    </message>
    <message>
        <source>not a set number: %1</source>
        <translation>ليس رقم مجموعة: %1</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>واحد من %1</translation>
    </message>
    <message>
        <source>--tone needs a skin tone: %1</source>
        <translation>يحتاج --tone إلى لون بشرة: %1</translation>
    </message>
    <message>
        <source>not a skin tone: %1 (%2)</source>
        <translation>ليس لون بشرة: %1 (%2)</translation>
    </message>
    <message>
        <source>unknown option for list: %1</source>
        <translation>خيار غير معروف للأمر list: %1</translation>
    </message>
    <message>
        <source>not a configuration (FILETYPE,SIZE,TYPE): %1</source>
        <translation>ليس إعدادًا (FILETYPE,SIZE,TYPE): %1</translation>
    </message>
    <message>
        <source>unknown or incomplete option for prefetch: %1</source>
        <translation>خيار غير معروف أو ناقص للأمر prefetch: %1</translation>
    </message>
    <message>
        <source>--set and --all exclude each other</source>
        <translation>لا يجتمع --set و --all</translation>
    </message>
    <message>
        <source>send takes a tobble name and --to SERVICE</source>
        <translation>يحتاج send إلى اسم tobble و --to SERVICE</translation>
    </message>
    <message>
        <source>not a sharing service: %1</source>
        <translation>ليست خدمة مشاركة: %1</translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation>أمر غير معروف: %1</translation>
    </message>
    <message>
        <source>not a URL: %1</source>
        <translation>ليس رابطًا: %1</translation>
    </message>
    <message>
        <source>serve-clipboard takes --type MIME FILE</source>
        <translation>يحتاج serve-clipboard إلى --type MIME FILE</translation>
    </message>
    <message>
        <source>zibbit: the catalog could not be read: %1</source>
        <translation>zibbit: تعذّرت قراءة الفهرس: %1</translation>
    </message>
    <message>
        <source>zibbit: there is no set %1; the catalog has sets 0 to %2</source>
        <translation>zibbit: لا توجد مجموعة %1؛ في الفهرس المجموعات من 0 إلى %2</translation>
    </message>
    <message>
        <source>zibbit: there is no tobble named %1 (zibbit list shows them)</source>
        <translation>zibbit: لا يوجد tobble باسم %1 (يعرضها zibbit list)</translation>
    </message>
    <message>
        <source>--background-fetch takes no arguments</source>
        <translation>لا يأخذ --background-fetch أي وسائط</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>خيار غير معروف: %1</translation>
    </message>
    <message>
        <source>zibbit: %1 (see zibbit --help)</source>
        <translation>zibbit: %1 (انظر zibbit --help)</translation>
    </message>
    <message>
        <source>zibbit: this request needs the app window</source>
        <translation>zibbit: يحتاج هذا الطلب إلى نافذة التطبيق</translation>
    </message>
    <message>
        <source>zibbit: the settings cannot be read: %1</source>
        <translation>zibbit: لا يمكن قراءة الإعدادات: %1</translation>
    </message>
    <message>
        <source>--search needs the words to look for</source>
        <translation>يحتاج --search إلى الكلمات المراد البحث عنها</translation>
    </message>
    <message>
        <source>--set and --search exclude each other: search looks in every set</source>
        <translation>لا يجتمع --set و --search: البحث يشمل كل المجموعات</translation>
    </message>
    <message>
        <source>%1 takes one tobble name</source>
        <translation>يحتاج %1 إلى اسم tobble واحد</translation>
    </message>
    <message>
        <source>zibbit: searching without synonyms: %1</source>
        <translation>zibbit: البحث دون مرادفات: %1</translation>
    </message>
    <message>
        <source>zibbit: no tobble matches %1</source>
        <translation>zibbit: لا يوجد tobble يطابق %1</translation>
    </message>
    <message>
        <source>zibbit: %1 is not pinned</source>
        <translation>zibbit: %1 ليس مثبّتًا في المفضلة</translation>
    </message>
    <message>
        <source>✔ %1 is pinned already</source>
        <translation>✔ %1 مثبّت في المفضلة من قبل</translation>
    </message>
    <message>
        <source>zibbit: %1 could not be pinned: %2</source>
        <translation>zibbit: تعذّر تثبيت %1: %2</translation>
    </message>
    <message>
        <source>zibbit: %1 could not be unpinned: %2</source>
        <translation>zibbit: تعذّر إلغاء تثبيت %1: %2</translation>
    </message>
    <message>
        <source>✔ %1 is pinned to the favorites</source>
        <translation>✔ ثُبّت %1 في المفضلة</translation>
    </message>
    <message>
        <source>✔ %1 is no longer pinned</source>
        <translation>✔ لم يعد %1 مثبّتًا في المفضلة</translation>
    </message>
    <message>
        <source>pick takes no arguments</source>
        <translation>لا يأخذ pick أي وسائط</translation>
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
        <translation>الاستخدام: zibbit [URL...]
           zibbit list [--set N | --search WORDS] [--tone TONE] [--json]
           zibbit prefetch [--set N | --all] [--config FILETYPE,SIZE,TYPE]
           zibbit send NAME --to SERVICE
           zibbit pick
           zibbit pin NAME | unpin NAME
           zibbit --background-fetch
           zibbit --help | --version

دون أمر، يبدأ Zibbit (أو يسلّم كل رابط، بالترتيب، إلى Zibbit المفتوح من قبل).

الأوامر:
  list          ملصقات tobble في كل مجموعة؛ المجموعة 0 هي مجموعة المفضلة، وفيها
                تأتي ملصقات tobble المثبّتة أولًا وعليها علامة
    --set N     المجموعة N وحدها
    --search WORDS  ملصقات tobble المطابقة من كل المجموعات، الأفضل أولًا، كما يجدها
                حقل البحث؛ وحالة الخروج 1 إن لم يطابق أيٌّ منها
    --tone TONE لون البشرة هذا وحده من كل تصميم له ألوان، كما تعرضه الشبكة:
                all, yellow, light, medium-light, medium, medium-dark, dark
    --json      بصيغة JSON: مصفوفة من المجموعات، كل منها مصفوفة من ملصقات tobble
                مع تصميمها ولون بشرتها
  prefetch      تنزيل ملفات مجموعة (كل المجموعات افتراضيًا) لاستخدامها دون اتصال
    --config    هذا الشكل وحده، مثل gif,facebook,matted؛ افتراضيًا الأشكال التي
                ترسلها خدمات المشاركة
  send          إرسال tobble كما تفعل لمسة على خدمة مشاركة (مع تنزيله أولًا عند
                الحاجة) وجعله أول المفضلة. SERVICE واحدة من copyGif و copyVideo
                و downloadGif و downloadVideo (إلى مجلد الصور) و facebook و snapchat
                و instagram و tiktok؛ أو واحدة من ios (قائمة المشاركة) و iMessage
                و messenger و whatsapp و email، التي تعرضها نافذة Zibbit (ويبدأ
                Zibbit عند الحاجة)
  pick          نافذة صغيرة للعثور على tobble بكلمة ونسخه بصيغة GIF بالضغط على
                Enter (يعرضها Zibbit المفتوح إن كان يعمل)
  pin           إبقاء tobble في أول المفضلة، بعد الملصقات المثبّتة قبله؛ لا تُزيحه
                عمليات الإرسال أبدًا
  unpin         تركه يتحرك مع عمليات الإرسال من جديد، بدءًا من الأول
  --background-fetch  البحث مرة واحدة في المتجر عن إصدار أحدث؛ يخبر عنه إشعار
                على سطح المكتب وشارة في المشغّل

البيئة:
  ZIBBIT_BUNDLE_DIR   مجلد آخر للموارد المرفقة
  ZIBBIT_LOG_LEVEL    verbose أو debug أو info أو warning أو error أو severe (الافتراضي)
  ZIBBIT_ASSET_HOST   خادم ملفات آخر، مثل localhost:8443
  ZIBBIT_CA_FILE      سلطة شهادات موثوقة إلى جانب سلطات النظام
</translation>
    </message>
    <message>
        <source>SET</source>
        <translation>المجموعة</translation>
    </message>
    <message>
        <source>ROW</source>
        <translation>الصف</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>TONES</source>
        <translation>ألوان البشرة</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>no</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>pinned</source>
        <translation>مثبّت</translation>
    </message>
</context>
<context>
    <name>CurlTransfer</name>
    <message>
        <source>The request was cancelled.</source>
        <translation>أُلغي الطلب.</translation>
    </message>
    <message>
        <source>cannot start a request</source>
        <translation>لا يمكن بدء طلب</translation>
    </message>
    <message>
        <source>The file is larger than %1 bytes, the most accepted for it.</source>
        <translation>الملف أكبر من %1 بايت، وهو الحد الأقصى المقبول له.</translation>
    </message>
    <message>
        <source>The download timed out: the server did not answer in full within %1 s.</source>
        <translation>انتهت مهلة التنزيل: لم يُجب الخادم كاملًا خلال %1 ث.</translation>
    </message>
    <message>
        <source>Response status code was unacceptable: %1.</source>
        <translation>رمز حالة الرد غير مقبول: %1.</translation>
    </message>
    <message>
        <source>Response content type &quot;%1&quot; was unacceptable.</source>
        <translation>نوع محتوى الرد «%1» غير مقبول.</translation>
    </message>
    <message>
        <source>%1 while saving %2 to %3</source>
        <translation>%1 أثناء حفظ %2 في %3</translation>
    </message>
</context>
<context>
    <name>FavoritePin</name>
    <message>
        <source>Unpin</source>
        <translation>إلغاء التثبيت</translation>
    </message>
    <message>
        <source>Pin to Favorites</source>
        <translation>تثبيت في المفضلة</translation>
    </message>
    <message>
        <source>%1 could not be unpinned: %2</source>
        <translation>تعذّر إلغاء تثبيت %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be pinned: %2</source>
        <translation>تعذّر تثبيت %1: %2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>المفضلة</translation>
    </message>
</context>
<context>
    <name>GridZoomButton</name>
    <message>
        <source>Sticker Size</source>
        <translation>حجم الملصقات</translation>
    </message>
</context>
<context>
    <name>HttpModuleClient</name>
    <message>
        <source>Nothing can be downloaded: the network module could not be loaded (%1).</source>
        <translation>لا يمكن تنزيل أي شيء: تعذّر تحميل وحدة الشبكة (%1).</translation>
    </message>
</context>
<context>
    <name>HudOverlay</name>
    <message>
        <source>Working…</source>
        <translation>جارٍ العمل…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
</context>
<context>
    <name>LinuxFacebookKit</name>
    <message>
        <source>Only secure web links can be shared.</source>
        <translation>لا يمكن مشاركة إلا روابط الويب الآمنة.</translation>
    </message>
    <message>
        <source>No web browser could be started to share the link.</source>
        <translation>تعذّر تشغيل متصفح ويب لمشاركة الرابط.</translation>
    </message>
</context>
<context>
    <name>LinuxReviewPrompt</name>
    <message>
        <source>Enjoying Zibbit?</source>
        <translation>هل يعجبك Zibbit؟</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>قيّم</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>ليس الآن</translation>
    </message>
</context>
<context>
    <name>LinuxSnapchatKit</name>
    <message>
        <source>Snapchat is not installed.</source>
        <translation>Snapchat غير مثبّت.</translation>
    </message>
    <message>
        <source>Snapchat could not be started.</source>
        <translation>تعذّر تشغيل Snapchat.</translation>
    </message>
</context>
<context>
    <name>LinuxTikTokKit</name>
    <message>
        <source>The TikTok app could not be started.</source>
        <translation>تعذّر تشغيل تطبيق TikTok.</translation>
    </message>
    <message>
        <source>The TikTok app is not installed.</source>
        <translation>تطبيق TikTok غير مثبّت.</translation>
    </message>
</context>
<context>
    <name>MediaModule</name>
    <message>
        <source>The help pages and the demo video could not be loaded (%1).</source>
        <translation>تعذّر تحميل صفحات المساعدة والفيديو التوضيحي (%1).</translation>
    </message>
    <message>
        <source>The help pages and the demo video are not installed (%1 is not in %2). Install the package zibbit-help to use them.</source>
        <translation>صفحات المساعدة والفيديو التوضيحي غير مثبّتة (%1 ليس في %2). ثبّت الحزمة zibbit-help لاستخدامها.</translation>
    </message>
</context>
<context>
    <name>NavigationController</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Navigation bar</source>
        <translation>شريط التنقل</translation>
    </message>
</context>
<context>
    <name>NotificationController</name>
    <message>
        <source>Zibbit Update Available!</source>
        <translation>يتوفر تحديث لـ Zibbit!</translation>
    </message>
    <message>
        <source>Get ready! New Zibbit update is now available!</source>
        <translation>استعد! يتوفر الآن تحديث جديد لـ Zibbit!</translation>
    </message>
</context>
<context>
    <name>OpenInMenu</name>
    <message>
        <source>Open “%1” in</source>
        <translation>فتح «%1» في</translation>
    </message>
    <message>
        <source>No application on this computer opens this file.</source>
        <translation>لا يوجد تطبيق على هذا الحاسوب يفتح هذا الملف.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>OptionsViewController</name>
    <message>
        <source>Where Are The iMessage Stickers?</source>
        <translation>أين ملصقات iMessage؟</translation>
    </message>
    <message>
        <source>How Do I Stick Them?</source>
        <translation>كيف أستخدم الملصقات؟</translation>
    </message>
    <message>
        <source>Invite Friends</source>
        <translation>دعوة الأصدقاء</translation>
    </message>
    <message>
        <source> Share Zibbit</source>
        <translation> مشاركة Zibbit</translation>
    </message>
    <message>
        <source>Rate Us</source>
        <translation>قيّمنا</translation>
    </message>
    <message>
        <source>Minimize Install Size</source>
        <translation>تقليل حجم التثبيت</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>الشروط</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>الدعم</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>الخيارات</translation>
    </message>
    <message>
        <source>Zibbit Support</source>
        <translation>دعم Zibbit</translation>
    </message>
    <message>
        <source>Send us your issue!</source>
        <translation>أرسل إلينا مشكلتك!</translation>
    </message>
    <message>
        <source>Invite via Email</source>
        <translation>الدعوة بالبريد الإلكتروني</translation>
    </message>
    <message>
        <source>Invite via iMessage</source>
        <translation>الدعوة عبر iMessage</translation>
    </message>
    <message>
        <source>Copy Invite Link</source>
        <translation>نسخ رابط الدعوة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Check out Zibbit!</source>
        <translation>جرّب Zibbit!</translation>
    </message>
    <message>
        <source>Hey - Check out Zibbit

%1</source>
        <translation>مرحبًا، جرّب Zibbit

%1</translation>
    </message>
    <message>
        <source>Check out Zibbit! %1</source>
        <translation>جرّب Zibbit! %1</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>غير متاح</translation>
    </message>
    <message>
        <source>Cache Cleared</source>
        <translation>مُسحت الذاكرة المؤقتة</translation>
    </message>
    <message>
        <source>Your cache has been cleared</source>
        <translation>مُسحت ذاكرتك المؤقتة</translation>
    </message>
    <message>
        <source>Reduce Motion</source>
        <translation>تقليل الحركة</translation>
    </message>
    <message>
        <source>Paste After Picking</source>
        <translation>اللصق بعد الاختيار</translation>
    </message>
</context>
<context>
    <name>PickerViewController</name>
    <message>
        <source>Tobbles to Pick</source>
        <translation>ملصقات tobble للاختيار</translation>
    </message>
    <message>
        <source>No favorites yet: type to search</source>
        <translation>لا توجد مفضلة بعد: اكتب للبحث</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>المفضلة</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>جارٍ البحث…</translation>
    </message>
</context>
<context>
    <name>PickerWindow</name>
    <message>
        <source>Pick a Tobble</source>
        <translation>اختيار tobble</translation>
    </message>
</context>
<context>
    <name>PicturesFolderLibrary</name>
    <message>
        <source>no pictures folder is set (XDG_PICTURES_DIR, or the one xdg-user-dirs names)</source>
        <translation>لم يُعيَّن مجلد للصور (XDG_PICTURES_DIR، أو الذي يسمّيه xdg-user-dirs)</translation>
    </message>
    <message>
        <source>the pictures folder %1 is not writable</source>
        <translation>لا يمكن الكتابة في مجلد الصور %1</translation>
    </message>
    <message>
        <source>the pictures folder %1 is a file, not a folder</source>
        <translation>مجلد الصور %1 ملف وليس مجلدًا</translation>
    </message>
    <message>
        <source>the pictures folder %1 cannot be made: %2 is a file, not a folder</source>
        <translation>لا يمكن إنشاء مجلد الصور %1: ‏%2 ملف وليس مجلدًا</translation>
    </message>
    <message>
        <source>the pictures folder %1 cannot be made: %2 is not writable</source>
        <translation>لا يمكن إنشاء مجلد الصور %1: لا يمكن الكتابة في %2</translation>
    </message>
    <message>
        <source>refusing the album %1: it is a link or not a folder</source>
        <translation>رُفض الألبوم %1: إنه رابط أو ليس مجلدًا</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>لا يمكن قراءة %1: ‏%2</translation>
    </message>
    <message>
        <source>cannot write to %1: %2</source>
        <translation>لا يمكن الكتابة في %1: ‏%2</translation>
    </message>
    <message>
        <source>%1 while saving %2 to %3</source>
        <translation>%1 أثناء حفظ %2 في %3</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <translation>لا يمكن حفظ %1: ‏%2</translation>
    </message>
    <message>
        <source>no free name for %1</source>
        <translation>لا يوجد اسم متاح لـ %1</translation>
    </message>
    <message>
        <source>not an album name: %1</source>
        <translation>ليس اسم ألبوم: %1</translation>
    </message>
    <message>
        <source>cannot create the album %1: it cannot be made, or is a link or a file</source>
        <translation>لا يمكن إنشاء الألبوم %1: تعذّر إنشاؤه، أو هو رابط أو ملف</translation>
    </message>
</context>
<context>
    <name>PlayerViewController</name>
    <message>
        <source>Video player</source>
        <translation>مشغّل الفيديو</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>فيديو</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>الموضع</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 من %2</translation>
    </message>
</context>
<context>
    <name>PrefetchCommand</name>
    <message>
        <source>already local</source>
        <translation>موجود محليًا</translation>
    </message>
    <message>
        <source>downloaded</source>
        <translation>نُزّل</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>فشل: %1</translation>
    </message>
    <message>
        <source>%1 downloaded, %2 already local, %3 failed</source>
        <translation>نُزّل %1، وموجود محليًا %2، وفشل %3</translation>
    </message>
    <message>
        <source>zibbit: %1 of %2 files could not be downloaded</source>
        <translation>zibbit: تعذّر تنزيل %1 من %2 ملفات</translation>
    </message>
</context>
<context>
    <name>PrivateAttachment</name>
    <message>
        <source>no private temporary folder: %1</source>
        <translation>لا يوجد مجلد مؤقت خاص: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>The file could not be prepared for sending.</source>
        <translation>تعذّر تجهيز الملف للإرسال.</translation>
    </message>
</context>
<context>
    <name>RunningAppLauncher</name>
    <message>
        <source>Zibbit was started for this, but it was stopped by a signal (%1) before it answered (it needs a display; run zibbit to see what it says)</source>
        <translation>شُغّل Zibbit لهذا، لكن أوقفته إشارة (%1) قبل أن يجيب (يحتاج إلى شاشة؛ شغّل zibbit لترى ما يقوله)</translation>
    </message>
    <message>
        <source>Zibbit was started for this, but it ended with status %1 before it answered (it needs a display; run zibbit to see what it says)</source>
        <translation>شُغّل Zibbit لهذا، لكنه انتهى بالحالة %1 قبل أن يجيب (يحتاج إلى شاشة؛ شغّل zibbit لترى ما يقوله)</translation>
    </message>
    <message>
        <source>no Zibbit runs, and it could not be started: %1</source>
        <translation>لا يعمل أي Zibbit، وتعذّر تشغيله: %1</translation>
    </message>
    <message>
        <source>Zibbit was started for this, but did not answer within %1 s, so it was stopped (run zibbit to see what it says)</source>
        <translation>شُغّل Zibbit لهذا، لكنه لم يُجب خلال %1 ث، فأُوقف (شغّل zibbit لترى ما يقوله)</translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <source>Search Tobbles</source>
        <translation>البحث في ملصقات tobble</translation>
    </message>
    <message>
        <source>No tobble matches “%1”.</source>
        <translation>لا يوجد tobble يطابق «%1».</translation>
    </message>
    <message>
        <source>1 tobble found</source>
        <translation>عُثر على tobble واحد</translation>
    </message>
    <message>
        <source>%1 tobbles found</source>
        <translation>عدد ملصقات tobble التي عُثر عليها: %1</translation>
    </message>
</context>
<context>
    <name>SearchResultsViewController</name>
    <message>
        <source>Search Results</source>
        <translation>نتائج البحث</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>جارٍ البحث…</translation>
    </message>
</context>
<context>
    <name>SendCommand</name>
    <message>
        <source>cannot send to %1: no application on this desktop takes it (none opens %2 links)</source>
        <translation>لا يمكن الإرسال إلى %1: لا يوجد تطبيق على سطح المكتب هذا يستقبله (لا شيء يفتح روابط %2)</translation>
    </message>
</context>
<context>
    <name>SettingsViewController</name>
    <message>
        <source>Sticker Size</source>
        <translation>حجم الملصقات</translation>
    </message>
    <message>
        <source>Three stickers across</source>
        <translation>ثلاثة ملصقات في الصف</translation>
    </message>
    <message>
        <source>Four stickers across</source>
        <translation>أربعة ملصقات في الصف</translation>
    </message>
</context>
<context>
    <name>ShareDelegateViewController</name>
    <message>
        <source>Add the tobble to your message</source>
        <translation>أضف الـ tobble إلى رسالتك</translation>
    </message>
    <message>
        <source>The message app cannot receive files from Zibbit. The tobble is saved as:
%1</source>
        <translation>لا يستطيع تطبيق الرسائل استقبال ملفات من Zibbit. حُفظ الـ tobble باسم:
%1</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>البريد</translation>
    </message>
    <message>
        <source>The mail program could not be started.</source>
        <translation>تعذّر تشغيل برنامج البريد.</translation>
    </message>
    <message>
        <source>Sent using Zibbit!</source>
        <translation>أُرسل باستخدام Zibbit!</translation>
    </message>
</context>
<context>
    <name>ShareRequest</name>
    <message>
        <source>Zibbit offers no %1 on this desktop</source>
        <translation>لا يقدّم Zibbit الخدمة %1 على سطح المكتب هذا</translation>
    </message>
    <message>
        <source>there is no tobble named %1</source>
        <translation>لا يوجد tobble باسم %1</translation>
    </message>
    <message>
        <source>Zibbit could not show the share screen</source>
        <translation>تعذّر على Zibbit عرض شاشة المشاركة</translation>
    </message>
    <message>
        <source>Zibbit shows the share screen of %1 and chooses %2</source>
        <translation>يعرض Zibbit شاشة مشاركة %1 ويختار %2</translation>
    </message>
</context>
<context>
    <name>ShareViewController</name>
    <message>
        <source>Share</source>
        <translation>مشاركة</translation>
    </message>
</context>
<context>
    <name>SharingCollectionViewController</name>
    <message>
        <source>Sharing services</source>
        <translation>خدمات المشاركة</translation>
    </message>
</context>
<context>
    <name>SharingCollectionViewHeader</name>
    <message>
        <source>Send it to</source>
        <translation>أرسله إلى</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>SharingManager</name>
    <message>
        <source>Snapchat Error</source>
        <translation>خطأ في Snapchat</translation>
    </message>
    <message>
        <source>Facebook Error</source>
        <translation>خطأ في Facebook</translation>
    </message>
    <message>
        <source>GIF Downloaded!</source>
        <translation>نُزّل ملف GIF!</translation>
    </message>
    <message>
        <source>Video Downloaded!</source>
        <translation>نُزّل الفيديو!</translation>
    </message>
    <message>
        <source>Zibbit Saved!</source>
        <translation>حُفظ Zibbit!</translation>
    </message>
    <message>
        <source>GIF Copied!</source>
        <translation>نُسخ ملف GIF!</translation>
    </message>
    <message>
        <source>Video Copied!</source>
        <translation>نُسخ الفيديو!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Could not copy to the clipboard</source>
        <translation>تعذّر النسخ إلى الحافظة</translation>
    </message>
    <message>
        <source>Zibbit requires access to your Photo Library to save</source>
        <translation>يحتاج Zibbit إلى الوصول إلى صورك ليحفظ</translation>
    </message>
    <message>
        <source>TikTok Error</source>
        <translation>خطأ في TikTok</translation>
    </message>
    <message>
        <source>error code %1</source>
        <translation>رمز الخطأ %1</translation>
    </message>
</context>
<context>
    <name>SharingService</name>
    <message>
        <source>Copy
Gif</source>
        <translation>نسخ
GIF</translation>
    </message>
    <message>
        <source>Copy
Video</source>
        <translation>نسخ
فيديو</translation>
    </message>
    <message>
        <source>Download
Gif</source>
        <translation>تنزيل
GIF</translation>
    </message>
    <message>
        <source>Download
Video</source>
        <translation>تنزيل
فيديو</translation>
    </message>
    <message>
        <source>Share
</source>
        <translation>مشاركة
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
        <translation>الرسائل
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
        <translation>البريد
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
        <translation>لا يعمل أي Zibbit لهذا المستخدم</translation>
    </message>
    <message>
        <source>the bus name %1 is held by another user (uid %2); nothing was handed to it</source>
        <translation>اسم الناقل %1 يملكه مستخدم آخر (uid %2)؛ لم يُسلَّم إليه شيء</translation>
    </message>
    <message>
        <source>no private folder for the single-instance socket: %1</source>
        <translation>لا يوجد مجلد خاص لمقبس النسخة الواحدة: %1</translation>
    </message>
    <message>
        <source>the URL is longer than %1 bytes</source>
        <translation>عنوان URL أطول من %1 بايت</translation>
    </message>
    <message>
        <source>the running Zibbit did not take the URL: %1</source>
        <translation>لم يقبل Zibbit العامل عنوان URL: ‏%1</translation>
    </message>
    <message>
        <source>no running Zibbit of this user answered</source>
        <translation>لم يُجب أي Zibbit عامل لهذا المستخدم</translation>
    </message>
    <message>
        <source>the running Zibbit did not answer: %1</source>
        <translation>لم يُجب Zibbit العامل: %1</translation>
    </message>
    <message>
        <source>the running Zibbit did not answer</source>
        <translation>لم يُجب Zibbit العامل</translation>
    </message>
    <message>
        <source>Zibbit takes shares from its own user only</source>
        <translation>لا يقبل Zibbit المشاركات إلا من مستخدمه نفسه</translation>
    </message>
    <message>
        <source>Zibbit is not ready for shares</source>
        <translation>Zibbit غير جاهز للمشاركة</translation>
    </message>
    <message>
        <source>the tobble name is longer than %1 bytes</source>
        <translation>اسم الـ tobble أطول من %1 بايت</translation>
    </message>
    <message>
        <source>the service name is longer than %1 bytes</source>
        <translation>اسم الخدمة أطول من %1 بايت</translation>
    </message>
</context>
<context>
    <name>SkinToneBarButton</name>
    <message>
        <source>Skin Tones</source>
        <translation>ألوان البشرة</translation>
    </message>
    <message>
        <source>Showing: %1</source>
        <translation>المعروض: %1</translation>
    </message>
</context>
<context>
    <name>SkinToneRow</name>
    <message>
        <source>Skin tone of this tobble</source>
        <translation>لون بشرة هذا الـ tobble</translation>
    </message>
</context>
<context>
    <name>SkinToneViewController</name>
    <message>
        <source>Choose a skin tone</source>
        <translation>اختر لون البشرة</translation>
    </message>
    <message>
        <source>Skin Tones</source>
        <translation>ألوان البشرة</translation>
    </message>
</context>
<context>
    <name>SkinTones</name>
    <message>
        <source>All Tones</source>
        <translation>كل الألوان</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>أصفر</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>فاتح</translation>
    </message>
    <message>
        <source>Medium-Light</source>
        <translation>فاتح متوسط</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>Medium-Dark</source>
        <translation>داكن متوسط</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
</context>
<context>
    <name>StoreVersionChecker</name>
    <message>
        <source>The store&apos;s answer is not a release record.</source>
        <translation>ردّ المتجر ليس سجل إصدار.</translation>
    </message>
    <message>
        <source>No new update available.</source>
        <translation>لا يوجد تحديث جديد.</translation>
    </message>
    <message>
        <source>The new version was released too recently.</source>
        <translation>صدر الإصدار الجديد منذ وقت قصير جدًا.</translation>
    </message>
    <message>
        <source>The user skipped this version.</source>
        <translation>تخطّى المستخدم هذا الإصدار.</translation>
    </message>
    <message>
        <source>An update was reported within the check period.</source>
        <translation>أُبلغ عن تحديث خلال فترة التحقق.</translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>Sets</source>
        <translation>المجموعات</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>المفضلة</translation>
    </message>
    <message>
        <source>Love</source>
        <translation>حب</translation>
    </message>
    <message>
        <source>Angry</source>
        <translation>غضب</translation>
    </message>
    <message>
        <source>Happy</source>
        <translation>فرح</translation>
    </message>
    <message>
        <source>Whoa</source>
        <translation>دهشة</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>حيوانات</translation>
    </message>
    <message>
        <source>Poo</source>
        <translation>براز</translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>المجموعة %1</translation>
    </message>
</context>
<context>
    <name>TabBarController</name>
    <message>
        <source>Zibbit cannot show its stickers: its catalog could not be read.</source>
        <translation>لا يستطيع Zibbit عرض ملصقاته: تعذّرت قراءة فهرسه.</translation>
    </message>
    <message>
        <source>Search Tobbles</source>
        <translation>البحث في ملصقات tobble</translation>
    </message>
</context>
<context>
    <name>TintView</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>TobbleDrag</name>
    <message>
        <source>Not Dropped Yet</source>
        <translation>لم يُفلَت بعد</translation>
    </message>
    <message>
        <source>%1 is still downloading: drop it again in a moment</source>
        <translation>ما زال %1 قيد التنزيل: أفلِته مرة أخرى بعد لحظة</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>فشل التنزيل</translation>
    </message>
    <message>
        <source>%1 could not be downloaded: %2</source>
        <translation>تعذّر تنزيل %1: %2</translation>
    </message>
</context>
<context>
    <name>Tobbles</name>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Your favorites could not be saved</source>
        <translation>تعذّر حفظ مفضلتك</translation>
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
        <translation>ملصقات أكبر</translation>
    </message>
    <message>
        <source>Smaller Stickers</source>
        <translation>ملصقات أصغر</translation>
    </message>
    <message>
        <source>Sticker Size as at First</source>
        <translation>حجم الملصقات الأصلي</translation>
    </message>
</context>
<context>
    <name>WebViewController</name>
    <message>
        <source>Help page</source>
        <translation>صفحة المساعدة</translation>
    </message>
</context>
<context>
    <name>XTestPasteKeystroke</name>
    <message>
        <source>Only on X11: Wayland lets no app type into another app&apos;s window, so a picked tobble is only copied.</source>
        <translation>على X11 فقط: لا يسمح Wayland لأي تطبيق بالكتابة في نافذة تطبيق آخر، لذا يُنسخ tobble المختار فقط.</translation>
    </message>
    <message>
        <source>This X server lets no app type keys (it lacks XTEST), so a picked tobble is only copied.</source>
        <translation>لا يسمح خادم X هذا لأي تطبيق بكتابة المفاتيح (ينقصه XTEST)، لذا يُنسخ tobble المختار فقط.</translation>
    </message>
    <message>
        <source>No window had the keyboard before the picker, so nothing was pasted.</source>
        <translation>لم تكن لوحة المفاتيح لدى أي نافذة قبل أداة الاختيار، لذا لم يُلصق شيء.</translation>
    </message>
    <message>
        <source>The window to paste into has closed, so nothing was pasted.</source>
        <translation>أُغلقت النافذة المراد اللصق فيها، لذا لم يُلصق شيء.</translation>
    </message>
    <message>
        <source>The keyboard has no Ctrl or V key, so nothing was pasted.</source>
        <translation>لا توجد في لوحة المفاتيح مفاتيح Ctrl أو V، لذا لم يُلصق شيء.</translation>
    </message>
</context>
</TS>
