<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TobbleDescriptions</name>
    <message>
        <source>Heart eyes</source>
        <translation>Herzaugen</translation>
    </message>
    <message>
        <source>Blowing a kiss</source>
        <translation>Wirft einen Kuss zu</translation>
    </message>
    <message>
        <source>Blushing</source>
        <translation>Errötet</translation>
    </message>
    <message>
        <source>Lovestruck with floating hearts</source>
        <translation>Verliebt, umschwebt von Herzen</translation>
    </message>
    <message>
        <source>Swooning</source>
        <translation>Dahingeschmolzen</translation>
    </message>
    <message>
        <source>Heart pounding</source>
        <translation>Herzklopfen</translation>
    </message>
    <message>
        <source>Struck by Cupid's arrow</source>
        <translation>Von Amors Pfeil getroffen</translation>
    </message>
    <message>
        <source>A rose between the teeth</source>
        <translation>Eine Rose zwischen den Zähnen</translation>
    </message>
    <message>
        <source>Holding a love letter</source>
        <translation>Mit einem Liebesbrief</translation>
    </message>
    <message>
        <source>Angelic</source>
        <translation>Engelsgleich</translation>
    </message>
    <message>
        <source>Starry-eyed</source>
        <translation>Sterne in den Augen</translation>
    </message>
    <message>
        <source>Bringing flowers</source>
        <translation>Bringt Blumen mit</translation>
    </message>
    <message>
        <source>Making a heart with the hands</source>
        <translation>Formt ein Herz mit den Händen</translation>
    </message>
    <message>
        <source>Daydreaming of love</source>
        <translation>Träumt von der Liebe</translation>
    </message>
    <message>
        <source>Heartbroken</source>
        <translation>Liebeskummer</translation>
    </message>
    <message>
        <source>Kissed on the cheek</source>
        <translation>Küsschen auf die Wange</translation>
    </message>
    <message>
        <source>Fuming with steam</source>
        <translation>Schnaubt vor Wut</translation>
    </message>
    <message>
        <source>Red with rage</source>
        <translation>Rot vor Wut</translation>
    </message>
    <message>
        <source>Grumbling</source>
        <translation>Grummelt</translation>
    </message>
    <message>
        <source>Shaking with anger</source>
        <translation>Zittert vor Wut</translation>
    </message>
    <message>
        <source>Hot-headed, hair on fire</source>
        <translation>Hitzkopf mit brennenden Haaren</translation>
    </message>
    <message>
        <source>Under a storm cloud</source>
        <translation>Unter einer Gewitterwolke</translation>
    </message>
    <message>
        <source>Yelling</source>
        <translation>Brüllt</translation>
    </message>
    <message>
        <source>About to blow</source>
        <translation>Kurz vorm Explodieren</translation>
    </message>
    <message>
        <source>Pouting</source>
        <translation>Schmollt</translation>
    </message>
    <message>
        <source>Facepalm</source>
        <translation>Facepalm</translation>
    </message>
    <message>
        <source>Cursing</source>
        <translation>Flucht</translation>
    </message>
    <message>
        <source>Devilish grin</source>
        <translation>Teuflisches Grinsen</translation>
    </message>
    <message>
        <source>Thumbs down</source>
        <translation>Daumen runter</translation>
    </message>
    <message>
        <source>Stomping mad</source>
        <translation>Stampft vor Wut</translation>
    </message>
    <message>
        <source>Frustrated</source>
        <translation>Frustriert</translation>
    </message>
    <message>
        <source>Side-eye</source>
        <translation>Seitenblick</translation>
    </message>
    <message>
        <source>Laughing to tears</source>
        <translation>Lacht Tränen</translation>
    </message>
    <message>
        <source>Big grin</source>
        <translation>Breites Grinsen</translation>
    </message>
    <message>
        <source>Winking</source>
        <translation>Zwinkert</translation>
    </message>
    <message>
        <source>Cool in sunglasses</source>
        <translation>Cool mit Sonnenbrille</translation>
    </message>
    <message>
        <source>Rolling with laughter</source>
        <translation>Kugelt sich vor Lachen</translation>
    </message>
    <message>
        <source>Party time</source>
        <translation>Partyzeit</translation>
    </message>
    <message>
        <source>Grooving to music</source>
        <translation>Groovt zur Musik</translation>
    </message>
    <message>
        <source>Thumbs up</source>
        <translation>Daumen hoch</translation>
    </message>
    <message>
        <source>Sticking the tongue out</source>
        <translation>Streckt die Zunge raus</translation>
    </message>
    <message>
        <source>Feeling like royalty</source>
        <translation>Fühlt sich königlich</translation>
    </message>
    <message>
        <source>Sunny mood</source>
        <translation>Sonnige Laune</translation>
    </message>
    <message>
        <source>Over the rainbow</source>
        <translation>Über dem Regenbogen</translation>
    </message>
    <message>
        <source>Yum, ice cream</source>
        <translation>Mmh, Eis</translation>
    </message>
    <message>
        <source>Phew, relieved</source>
        <translation>Puh, erleichtert</translation>
    </message>
    <message>
        <source>Waving hello</source>
        <translation>Winkt zur Begrüßung</translation>
    </message>
    <message>
        <source>Zany</source>
        <translation>Total verrückt</translation>
    </message>
    <message>
        <source>Jaw drop</source>
        <translation>Kinnlade runter</translation>
    </message>
    <message>
        <source>Mind blown</source>
        <translation>Völlig umgehauen</translation>
    </message>
    <message>
        <source>Seeing stars</source>
        <translation>Sieht Sterne</translation>
    </message>
    <message>
        <source>Shocked</source>
        <translation>Schockiert</translation>
    </message>
    <message>
        <source>Screaming in horror</source>
        <translation>Schreit vor Entsetzen</translation>
    </message>
    <message>
        <source>Speechless</source>
        <translation>Sprachlos</translation>
    </message>
    <message>
        <source>Confused</source>
        <translation>Verwirrt</translation>
    </message>
    <message>
        <source>Nervous sweat</source>
        <translation>Angstschweiß</translation>
    </message>
    <message>
        <source>Freezing</source>
        <translation>Friert</translation>
    </message>
    <message>
        <source>Too hot</source>
        <translation>Viel zu heiß</translation>
    </message>
    <message>
        <source>Queasy</source>
        <translation>Übel</translation>
    </message>
    <message>
        <source>Spooked by a ghost</source>
        <translation>Von einem Geist erschreckt</translation>
    </message>
    <message>
        <source>Can't look</source>
        <translation>Kann nicht hinsehen</translation>
    </message>
    <message>
        <source>Intrigued</source>
        <translation>Neugierig</translation>
    </message>
    <message>
        <source>Lips sealed</source>
        <translation>Lippen versiegelt</translation>
    </message>
    <message>
        <source>Watching the drama</source>
        <translation>Schaut dem Drama zu</translation>
    </message>
    <message>
        <source>Panting dog</source>
        <translation>Hechelnder Hund</translation>
    </message>
    <message>
        <source>Dog in love</source>
        <translation>Verliebter Hund</translation>
    </message>
    <message>
        <source>Purring cat</source>
        <translation>Schnurrende Katze</translation>
    </message>
    <message>
        <source>Grumpy cat</source>
        <translation>Grummelige Katze</translation>
    </message>
    <message>
        <source>Sleepy bear</source>
        <translation>Verschlafener Bär</translation>
    </message>
    <message>
        <source>Grinning frog</source>
        <translation>Grinsender Frosch</translation>
    </message>
    <message>
        <source>Blushing pig</source>
        <translation>Errötendes Schwein</translation>
    </message>
    <message>
        <source>Laughing monkey</source>
        <translation>Lachender Affe</translation>
    </message>
    <message>
        <source>Sly fox</source>
        <translation>Schlauer Fuchs</translation>
    </message>
    <message>
        <source>Hopping rabbit</source>
        <translation>Hoppelnder Hase</translation>
    </message>
    <message>
        <source>Panda munching bamboo</source>
        <translation>Panda mampft Bambus</translation>
    </message>
    <message>
        <source>Startled mouse</source>
        <translation>Erschrockene Maus</translation>
    </message>
    <message>
        <source>Roaring lion</source>
        <translation>Brüllender Löwe</translation>
    </message>
    <message>
        <source>Cool tiger</source>
        <translation>Cooler Tiger</translation>
    </message>
    <message>
        <source>Koala in love</source>
        <translation>Verliebter Koala</translation>
    </message>
    <message>
        <source>Puzzled owl</source>
        <translation>Ratlose Eule</translation>
    </message>
    <message>
        <source>Chilly penguin</source>
        <translation>Frierender Pinguin</translation>
    </message>
    <message>
        <source>Just hatched chick</source>
        <translation>Frisch geschlüpftes Küken</translation>
    </message>
    <message>
        <source>Mooing cow</source>
        <translation>Muhende Kuh</translation>
    </message>
    <message>
        <source>Sparkling unicorn</source>
        <translation>Glitzerndes Einhorn</translation>
    </message>
    <message>
        <source>Blushing poo</source>
        <translation>Errötender Kackhaufen</translation>
    </message>
    <message>
        <source>Smiling poo with flies</source>
        <translation>Lächelnder Kackhaufen mit Fliegen</translation>
    </message>
    <message>
        <source>Winking poo</source>
        <translation>Zwinkernder Kackhaufen</translation>
    </message>
    <message>
        <source>Sparkling poo</source>
        <translation>Glitzernder Kackhaufen</translation>
    </message>
    <message>
        <source>Poo in love</source>
        <translation>Verliebter Kackhaufen</translation>
    </message>
    <message>
        <source>Cool poo</source>
        <translation>Cooler Kackhaufen</translation>
    </message>
    <message>
        <source>Laughing poo</source>
        <translation>Lachender Kackhaufen</translation>
    </message>
    <message>
        <source>Furious poo</source>
        <translation>Wütender Kackhaufen</translation>
    </message>
    <message>
        <source>Party poo</source>
        <translation>Party-Kackhaufen</translation>
    </message>
    <message>
        <source>King poo</source>
        <translation>Kackhaufen-König</translation>
    </message>
    <message>
        <source>Sleepy poo</source>
        <translation>Müder Kackhaufen</translation>
    </message>
    <message>
        <source>Shocked poo</source>
        <translation>Schockierter Kackhaufen</translation>
    </message>
    <message>
        <source>Angel poo</source>
        <translation>Engels-Kackhaufen</translation>
    </message>
    <message>
        <source>Devil poo</source>
        <translation>Teufels-Kackhaufen</translation>
    </message>
    <message>
        <source>Poo grooving to music</source>
        <translation>Kackhaufen groovt zur Musik</translation>
    </message>
    <message>
        <source>Dizzy poo</source>
        <translation>Schwindliger Kackhaufen</translation>
    </message>
</context>
<context>
    <name>TobbleDescriptionTones</name>
    <message>
        <source>light skin tone</source>
        <translation>helle Hautfarbe</translation>
    </message>
    <message>
        <source>medium-light skin tone</source>
        <translation>mittelhelle Hautfarbe</translation>
    </message>
    <message>
        <source>medium skin tone</source>
        <translation>mittlere Hautfarbe</translation>
    </message>
    <message>
        <source>medium-dark skin tone</source>
        <translation>mitteldunkle Hautfarbe</translation>
    </message>
    <message>
        <source>dark skin tone</source>
        <translation>dunkle Hautfarbe</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a tobble's description, then its skin tone</comment>
        <translation>%1, %2</translation>
    </message>
</context>
</TS>
