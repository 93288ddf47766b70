<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>TobbleDescriptions</name>
    <message>
        <source>Heart eyes</source>
        <translation>عيون على شكل قلب</translation>
    </message>
    <message>
        <source>Blowing a kiss</source>
        <translation>يرسل قبلة</translation>
    </message>
    <message>
        <source>Blushing</source>
        <translation>يحمرّ خجلًا</translation>
    </message>
    <message>
        <source>Lovestruck with floating hearts</source>
        <translation>مغرم تحوم حوله القلوب</translation>
    </message>
    <message>
        <source>Swooning</source>
        <translation>يذوب حبًا</translation>
    </message>
    <message>
        <source>Heart pounding</source>
        <translation>قلب يخفق بشدة</translation>
    </message>
    <message>
        <source>Struck by Cupid's arrow</source>
        <translation>أصابه سهم كيوبيد</translation>
    </message>
    <message>
        <source>A rose between the teeth</source>
        <translation>وردة بين الأسنان</translation>
    </message>
    <message>
        <source>Holding a love letter</source>
        <translation>يحمل رسالة حب</translation>
    </message>
    <message>
        <source>Angelic</source>
        <translation>ملائكي</translation>
    </message>
    <message>
        <source>Starry-eyed</source>
        <translation>عيون تلمع كالنجوم</translation>
    </message>
    <message>
        <source>Bringing flowers</source>
        <translation>يحمل باقة زهور</translation>
    </message>
    <message>
        <source>Making a heart with the hands</source>
        <translation>يصنع قلبًا بيديه</translation>
    </message>
    <message>
        <source>Daydreaming of love</source>
        <translation>يحلم بالحب</translation>
    </message>
    <message>
        <source>Heartbroken</source>
        <translation>قلب مكسور</translation>
    </message>
    <message>
        <source>Kissed on the cheek</source>
        <translation>قبلة على الخد</translation>
    </message>
    <message>
        <source>Fuming with steam</source>
        <translation>يغلي غضبًا والبخار يتصاعد</translation>
    </message>
    <message>
        <source>Red with rage</source>
        <translation>محمرّ من الغضب</translation>
    </message>
    <message>
        <source>Grumbling</source>
        <translation>يتذمّر</translation>
    </message>
    <message>
        <source>Shaking with anger</source>
        <translation>يرتجف من الغضب</translation>
    </message>
    <message>
        <source>Hot-headed, hair on fire</source>
        <translation>سريع الغضب وشعره يشتعل</translation>
    </message>
    <message>
        <source>Under a storm cloud</source>
        <translation>تحت غيمة عاصفة</translation>
    </message>
    <message>
        <source>Yelling</source>
        <translation>يصرخ</translation>
    </message>
    <message>
        <source>About to blow</source>
        <translation>على وشك الانفجار</translation>
    </message>
    <message>
        <source>Pouting</source>
        <translation>ينفخ خديه زعلًا</translation>
    </message>
    <message>
        <source>Facepalm</source>
        <translation>يضع يده على وجهه</translation>
    </message>
    <message>
        <source>Cursing</source>
        <translation>يشتم</translation>
    </message>
    <message>
        <source>Devilish grin</source>
        <translation>ابتسامة شيطانية</translation>
    </message>
    <message>
        <source>Thumbs down</source>
        <translation>إبهام للأسفل</translation>
    </message>
    <message>
        <source>Stomping mad</source>
        <translation>يضرب الأرض بقدمه غضبًا</translation>
    </message>
    <message>
        <source>Frustrated</source>
        <translation>محبط</translation>
    </message>
    <message>
        <source>Side-eye</source>
        <translation>نظرة جانبية</translation>
    </message>
    <message>
        <source>Laughing to tears</source>
        <translation>يضحك حتى البكاء</translation>
    </message>
    <message>
        <source>Big grin</source>
        <translation>ابتسامة عريضة</translation>
    </message>
    <message>
        <source>Winking</source>
        <translation>يغمز</translation>
    </message>
    <message>
        <source>Cool in sunglasses</source>
        <translation>أنيق بنظارة شمسية</translation>
    </message>
    <message>
        <source>Rolling with laughter</source>
        <translation>يتدحرج من الضحك</translation>
    </message>
    <message>
        <source>Party time</source>
        <translation>وقت الحفلة</translation>
    </message>
    <message>
        <source>Grooving to music</source>
        <translation>يتمايل على أنغام الموسيقى</translation>
    </message>
    <message>
        <source>Thumbs up</source>
        <translation>إبهام للأعلى</translation>
    </message>
    <message>
        <source>Sticking the tongue out</source>
        <translation>يُخرج لسانه</translation>
    </message>
    <message>
        <source>Feeling like royalty</source>
        <translation>يشعر كأنه ملك</translation>
    </message>
    <message>
        <source>Sunny mood</source>
        <translation>مزاج مشمس</translation>
    </message>
    <message>
        <source>Over the rainbow</source>
        <translation>فوق قوس قزح</translation>
    </message>
    <message>
        <source>Yum, ice cream</source>
        <translation>ممم، آيس كريم</translation>
    </message>
    <message>
        <source>Phew, relieved</source>
        <translation>يتنفس الصعداء</translation>
    </message>
    <message>
        <source>Waving hello</source>
        <translation>يلوّح بالتحية</translation>
    </message>
    <message>
        <source>Zany</source>
        <translation>مرح ومجنون</translation>
    </message>
    <message>
        <source>Jaw drop</source>
        <translation>فاغر الفم</translation>
    </message>
    <message>
        <source>Mind blown</source>
        <translation>رأس ينفجر من الدهشة</translation>
    </message>
    <message>
        <source>Seeing stars</source>
        <translation>يرى النجوم</translation>
    </message>
    <message>
        <source>Shocked</source>
        <translation>مصدوم</translation>
    </message>
    <message>
        <source>Screaming in horror</source>
        <translation>يصرخ من الرعب</translation>
    </message>
    <message>
        <source>Speechless</source>
        <translation>عاجز عن الكلام</translation>
    </message>
    <message>
        <source>Confused</source>
        <translation>حائر</translation>
    </message>
    <message>
        <source>Nervous sweat</source>
        <translation>يتصبّب عرقًا من التوتر</translation>
    </message>
    <message>
        <source>Freezing</source>
        <translation>يتجمّد من البرد</translation>
    </message>
    <message>
        <source>Too hot</source>
        <translation>حرّ شديد</translation>
    </message>
    <message>
        <source>Queasy</source>
        <translation>يشعر بالغثيان</translation>
    </message>
    <message>
        <source>Spooked by a ghost</source>
        <translation>أفزعه شبح</translation>
    </message>
    <message>
        <source>Can't look</source>
        <translation>لا يستطيع النظر</translation>
    </message>
    <message>
        <source>Intrigued</source>
        <translation>فضولي</translation>
    </message>
    <message>
        <source>Lips sealed</source>
        <translation>شفتاه مختومتان</translation>
    </message>
    <message>
        <source>Watching the drama</source>
        <translation>يتابع الدراما</translation>
    </message>
    <message>
        <source>Panting dog</source>
        <translation>كلب يلهث</translation>
    </message>
    <message>
        <source>Dog in love</source>
        <translation>كلب واقع في الحب</translation>
    </message>
    <message>
        <source>Purring cat</source>
        <translation>قطة تخرخر</translation>
    </message>
    <message>
        <source>Grumpy cat</source>
        <translation>قطة متجهّمة</translation>
    </message>
    <message>
        <source>Sleepy bear</source>
        <translation>دب نعسان</translation>
    </message>
    <message>
        <source>Grinning frog</source>
        <translation>ضفدع مبتسم</translation>
    </message>
    <message>
        <source>Blushing pig</source>
        <translation>خنزير خجول</translation>
    </message>
    <message>
        <source>Laughing monkey</source>
        <translation>قرد يضحك</translation>
    </message>
    <message>
        <source>Sly fox</source>
        <translation>ثعلب ماكر</translation>
    </message>
    <message>
        <source>Hopping rabbit</source>
        <translation>أرنب يقفز</translation>
    </message>
    <message>
        <source>Panda munching bamboo</source>
        <translation>باندا يقضم الخيزران</translation>
    </message>
    <message>
        <source>Startled mouse</source>
        <translation>فأر مذعور</translation>
    </message>
    <message>
        <source>Roaring lion</source>
        <translation>أسد يزأر</translation>
    </message>
    <message>
        <source>Cool tiger</source>
        <translation>نمر أنيق</translation>
    </message>
    <message>
        <source>Koala in love</source>
        <translation>كوالا واقع في الحب</translation>
    </message>
    <message>
        <source>Puzzled owl</source>
        <translation>بومة حائرة</translation>
    </message>
    <message>
        <source>Chilly penguin</source>
        <translation>بطريق يرتجف من البرد</translation>
    </message>
    <message>
        <source>Just hatched chick</source>
        <translation>كتكوت فقس للتو</translation>
    </message>
    <message>
        <source>Mooing cow</source>
        <translation>بقرة تخور</translation>
    </message>
    <message>
        <source>Sparkling unicorn</source>
        <translation>يونيكورن متلألئ</translation>
    </message>
    <message>
        <source>Blushing poo</source>
        <translation>كومة فضلات خجولة</translation>
    </message>
    <message>
        <source>Smiling poo with flies</source>
        <translation>كومة فضلات مبتسمة يحوم حولها الذباب</translation>
    </message>
    <message>
        <source>Winking poo</source>
        <translation>كومة فضلات تغمز</translation>
    </message>
    <message>
        <source>Sparkling poo</source>
        <translation>كومة فضلات متلألئة</translation>
    </message>
    <message>
        <source>Poo in love</source>
        <translation>كومة فضلات واقعة في الحب</translation>
    </message>
    <message>
        <source>Cool poo</source>
        <translation>كومة فضلات أنيقة</translation>
    </message>
    <message>
        <source>Laughing poo</source>
        <translation>كومة فضلات تضحك</translation>
    </message>
    <message>
        <source>Furious poo</source>
        <translation>كومة فضلات غاضبة</translation>
    </message>
    <message>
        <source>Party poo</source>
        <translation>كومة فضلات في حفلة</translation>
    </message>
    <message>
        <source>King poo</source>
        <translation>ملك الفضلات</translation>
    </message>
    <message>
        <source>Sleepy poo</source>
        <translation>كومة فضلات نعسانة</translation>
    </message>
    <message>
        <source>Shocked poo</source>
        <translation>كومة فضلات مصدومة</translation>
    </message>
    <message>
        <source>Angel poo</source>
        <translation>كومة فضلات ملائكية</translation>
    </message>
    <message>
        <source>Devil poo</source>
        <translation>كومة فضلات شيطانية</translation>
    </message>
    <message>
        <source>Poo grooving to music</source>
        <translation>كومة فضلات تتمايل على أنغام الموسيقى</translation>
    </message>
    <message>
        <source>Dizzy poo</source>
        <translation>كومة فضلات دائخة</translation>
    </message>
</context>
<context>
    <name>TobbleDescriptionTones</name>
    <message>
        <source>light skin tone</source>
        <translation>بشرة فاتحة</translation>
    </message>
    <message>
        <source>medium-light skin tone</source>
        <translation>بشرة فاتحة إلى معتدلة</translation>
    </message>
    <message>
        <source>medium skin tone</source>
        <translation>بشرة معتدلة</translation>
    </message>
    <message>
        <source>medium-dark skin tone</source>
        <translation>بشرة معتدلة إلى داكنة</translation>
    </message>
    <message>
        <source>dark skin tone</source>
        <translation>بشرة داكنة</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a tobble's description, then its skin tone</comment>
        <translation>%1، %2</translation>
    </message>
</context>
</TS>
