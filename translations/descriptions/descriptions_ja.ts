<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>TobbleDescriptions</name>
    <message>
        <source>Heart eyes</source>
        <translation>ハートの目</translation>
    </message>
    <message>
        <source>Blowing a kiss</source>
        <translation>投げキッス</translation>
    </message>
    <message>
        <source>Blushing</source>
        <translation>赤面</translation>
    </message>
    <message>
        <source>Lovestruck with floating hearts</source>
        <translation>ハートに囲まれて恋に夢中</translation>
    </message>
    <message>
        <source>Swooning</source>
        <translation>うっとり</translation>
    </message>
    <message>
        <source>Heart pounding</source>
        <translation>胸がドキドキ</translation>
    </message>
    <message>
        <source>Struck by Cupid's arrow</source>
        <translation>キューピッドの矢に射抜かれて</translation>
    </message>
    <message>
        <source>A rose between the teeth</source>
        <translation>バラをくわえて</translation>
    </message>
    <message>
        <source>Holding a love letter</source>
        <translation>ラブレターを手に</translation>
    </message>
    <message>
        <source>Angelic</source>
        <translation>天使のよう</translation>
    </message>
    <message>
        <source>Starry-eyed</source>
        <translation>目がキラキラ</translation>
    </message>
    <message>
        <source>Bringing flowers</source>
        <translation>花束をプレゼント</translation>
    </message>
    <message>
        <source>Making a heart with the hands</source>
        <translation>手でハートを作って</translation>
    </message>
    <message>
        <source>Daydreaming of love</source>
        <translation>恋を夢見て</translation>
    </message>
    <message>
        <source>Heartbroken</source>
        <translation>失恋</translation>
    </message>
    <message>
        <source>Kissed on the cheek</source>
        <translation>ほっぺにキス</translation>
    </message>
    <message>
        <source>Fuming with steam</source>
        <translation>湯気が出るほど激怒</translation>
    </message>
    <message>
        <source>Red with rage</source>
        <translation>怒りで真っ赤</translation>
    </message>
    <message>
        <source>Grumbling</source>
        <translation>ブツブツ文句を言う</translation>
    </message>
    <message>
        <source>Shaking with anger</source>
        <translation>怒りに震えて</translation>
    </message>
    <message>
        <source>Hot-headed, hair on fire</source>
        <translation>頭から火が出るほどカッカ</translation>
    </message>
    <message>
        <source>Under a storm cloud</source>
        <translation>頭上に雷雲</translation>
    </message>
    <message>
        <source>Yelling</source>
        <translation>大声で怒鳴る</translation>
    </message>
    <message>
        <source>About to blow</source>
        <translation>爆発寸前</translation>
    </message>
    <message>
        <source>Pouting</source>
        <translation>ふくれっ面</translation>
    </message>
    <message>
        <source>Facepalm</source>
        <translation>あきれて顔に手</translation>
    </message>
    <message>
        <source>Cursing</source>
        <translation>悪態をついて</translation>
    </message>
    <message>
        <source>Devilish grin</source>
        <translation>悪魔の笑み</translation>
    </message>
    <message>
        <source>Thumbs down</source>
        <translation>親指を下に</translation>
    </message>
    <message>
        <source>Stomping mad</source>
        <translation>地団駄を踏んで激怒</translation>
    </message>
    <message>
        <source>Frustrated</source>
        <translation>イライラ</translation>
    </message>
    <message>
        <source>Side-eye</source>
        <translation>横目でにらむ</translation>
    </message>
    <message>
        <source>Laughing to tears</source>
        <translation>涙が出るほど大笑い</translation>
    </message>
    <message>
        <source>Big grin</source>
        <translation>満面の笑み</translation>
    </message>
    <message>
        <source>Winking</source>
        <translation>ウインク</translation>
    </message>
    <message>
        <source>Cool in sunglasses</source>
        <translation>サングラスでクール</translation>
    </message>
    <message>
        <source>Rolling with laughter</source>
        <translation>笑い転げて</translation>
    </message>
    <message>
        <source>Party time</source>
        <translation>パーティータイム</translation>
    </message>
    <message>
        <source>Grooving to music</source>
        <translation>音楽にノリノリ</translation>
    </message>
    <message>
        <source>Thumbs up</source>
        <translation>親指を立てて</translation>
    </message>
    <message>
        <source>Sticking the tongue out</source>
        <translation>舌を出して</translation>
    </message>
    <message>
        <source>Feeling like royalty</source>
        <translation>王様気分</translation>
    </message>
    <message>
        <source>Sunny mood</source>
        <translation>晴れやかな気分</translation>
    </message>
    <message>
        <source>Over the rainbow</source>
        <translation>虹の彼方に</translation>
    </message>
    <message>
        <source>Yum, ice cream</source>
        <translation>アイスおいしい</translation>
    </message>
    <message>
        <source>Phew, relieved</source>
        <translation>ホッと一安心</translation>
    </message>
    <message>
        <source>Waving hello</source>
        <translation>手を振ってこんにちは</translation>
    </message>
    <message>
        <source>Zany</source>
        <translation>おどけ顔</translation>
    </message>
    <message>
        <source>Jaw drop</source>
        <translation>あんぐり</translation>
    </message>
    <message>
        <source>Mind blown</source>
        <translation>頭が大爆発</translation>
    </message>
    <message>
        <source>Seeing stars</source>
        <translation>目が回ってクラクラ</translation>
    </message>
    <message>
        <source>Shocked</source>
        <translation>ショック</translation>
    </message>
    <message>
        <source>Screaming in horror</source>
        <translation>恐怖の叫び</translation>
    </message>
    <message>
        <source>Speechless</source>
        <translation>言葉が出ない</translation>
    </message>
    <message>
        <source>Confused</source>
        <translation>困惑</translation>
    </message>
    <message>
        <source>Nervous sweat</source>
        <translation>冷や汗</translation>
    </message>
    <message>
        <source>Freezing</source>
        <translation>凍えそう</translation>
    </message>
    <message>
        <source>Too hot</source>
        <translation>暑すぎる</translation>
    </message>
    <message>
        <source>Queasy</source>
        <translation>気持ち悪い</translation>
    </message>
    <message>
        <source>Spooked by a ghost</source>
        <translation>おばけにびっくり</translation>
    </message>
    <message>
        <source>Can't look</source>
        <translation>見ていられない</translation>
    </message>
    <message>
        <source>Intrigued</source>
        <translation>興味津々</translation>
    </message>
    <message>
        <source>Lips sealed</source>
        <translation>お口チャック</translation>
    </message>
    <message>
        <source>Watching the drama</source>
        <translation>高みの見物</translation>
    </message>
    <message>
        <source>Panting dog</source>
        <translation>ハアハアする犬</translation>
    </message>
    <message>
        <source>Dog in love</source>
        <translation>恋する犬</translation>
    </message>
    <message>
        <source>Purring cat</source>
        <translation>ゴロゴロ喉を鳴らす猫</translation>
    </message>
    <message>
        <source>Grumpy cat</source>
        <translation>不機嫌な猫</translation>
    </message>
    <message>
        <source>Sleepy bear</source>
        <translation>眠たいクマ</translation>
    </message>
    <message>
        <source>Grinning frog</source>
        <translation>ニヤリと笑うカエル</translation>
    </message>
    <message>
        <source>Blushing pig</source>
        <translation>照れるブタ</translation>
    </message>
    <message>
        <source>Laughing monkey</source>
        <translation>笑うサル</translation>
    </message>
    <message>
        <source>Sly fox</source>
        <translation>ずる賢いキツネ</translation>
    </message>
    <message>
        <source>Hopping rabbit</source>
        <translation>跳ねるウサギ</translation>
    </message>
    <message>
        <source>Panda munching bamboo</source>
        <translation>竹をもぐもぐ食べるパンダ</translation>
    </message>
    <message>
        <source>Startled mouse</source>
        <translation>びっくりしたネズミ</translation>
    </message>
    <message>
        <source>Roaring lion</source>
        <translation>吠えるライオン</translation>
    </message>
    <message>
        <source>Cool tiger</source>
        <translation>クールなトラ</translation>
    </message>
    <message>
        <source>Koala in love</source>
        <translation>恋するコアラ</translation>
    </message>
    <message>
        <source>Puzzled owl</source>
        <translation>首をかしげるフクロウ</translation>
    </message>
    <message>
        <source>Chilly penguin</source>
        <translation>寒がりのペンギン</translation>
    </message>
    <message>
        <source>Just hatched chick</source>
        <translation>生まれたてのヒヨコ</translation>
    </message>
    <message>
        <source>Mooing cow</source>
        <translation>モーと鳴く牛</translation>
    </message>
    <message>
        <source>Sparkling unicorn</source>
        <translation>キラキラのユニコーン</translation>
    </message>
    <message>
        <source>Blushing poo</source>
        <translation>照れるうんち</translation>
    </message>
    <message>
        <source>Smiling poo with flies</source>
        <translation>ハエが飛ぶ笑顔のうんち</translation>
    </message>
    <message>
        <source>Winking poo</source>
        <translation>ウインクするうんち</translation>
    </message>
    <message>
        <source>Sparkling poo</source>
        <translation>キラキラのうんち</translation>
    </message>
    <message>
        <source>Poo in love</source>
        <translation>恋するうんち</translation>
    </message>
    <message>
        <source>Cool poo</source>
        <translation>クールなうんち</translation>
    </message>
    <message>
        <source>Laughing poo</source>
        <translation>笑ううんち</translation>
    </message>
    <message>
        <source>Furious poo</source>
        <translation>激怒するうんち</translation>
    </message>
    <message>
        <source>Party poo</source>
        <translation>パーティーうんち</translation>
    </message>
    <message>
        <source>King poo</source>
        <translation>王様うんち</translation>
    </message>
    <message>
        <source>Sleepy poo</source>
        <translation>眠たいうんち</translation>
    </message>
    <message>
        <source>Shocked poo</source>
        <translation>びっくりうんち</translation>
    </message>
    <message>
        <source>Angel poo</source>
        <translation>天使のうんち</translation>
    </message>
    <message>
        <source>Devil poo</source>
        <translation>悪魔のうんち</translation>
    </message>
    <message>
        <source>Poo grooving to music</source>
        <translation>音楽にノリノリのうんち</translation>
    </message>
    <message>
        <source>Dizzy poo</source>
        <translation>目が回るうんち</translation>
    </message>
</context>
<context>
    <name>TobbleDescriptionTones</name>
    <message>
        <source>light skin tone</source>
        <translation>明るい肌色</translation>
    </message>
    <message>
        <source>medium-light skin tone</source>
        <translation>やや明るい肌色</translation>
    </message>
    <message>
        <source>medium skin tone</source>
        <translation>中間の肌色</translation>
    </message>
    <message>
        <source>medium-dark skin tone</source>
        <translation>やや濃い肌色</translation>
    </message>
    <message>
        <source>dark skin tone</source>
        <translation>濃い肌色</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a tobble's description, then its skin tone</comment>
        <translation>%1（%2）</translation>
    </message>
</context>
</TS>
