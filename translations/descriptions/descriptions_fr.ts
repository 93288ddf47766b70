<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>TobbleDescriptions</name>
    <message>
        <source>Heart eyes</source>
        <translation>Yeux en cœur</translation>
    </message>
    <message>
        <source>Blowing a kiss</source>
        <translation>Envoie un bisou</translation>
    </message>
    <message>
        <source>Blushing</source>
        <translation>Rougit</translation>
    </message>
    <message>
        <source>Lovestruck with floating hearts</source>
        <translation>Fou amoureux, entouré de cœurs</translation>
    </message>
    <message>
        <source>Swooning</source>
        <translation>Se pâme d'amour</translation>
    </message>
    <message>
        <source>Heart pounding</source>
        <translation>Le cœur qui bat la chamade</translation>
    </message>
    <message>
        <source>Struck by Cupid's arrow</source>
        <translation>Touché par la flèche de Cupidon</translation>
    </message>
    <message>
        <source>A rose between the teeth</source>
        <translation>Une rose entre les dents</translation>
    </message>
    <message>
        <source>Holding a love letter</source>
        <translation>Une lettre d'amour à la main</translation>
    </message>
    <message>
        <source>Angelic</source>
        <translation>Angélique</translation>
    </message>
    <message>
        <source>Starry-eyed</source>
        <translation>Des étoiles plein les yeux</translation>
    </message>
    <message>
        <source>Bringing flowers</source>
        <translation>Apporte des fleurs</translation>
    </message>
    <message>
        <source>Making a heart with the hands</source>
        <translation>Fait un cœur avec les mains</translation>
    </message>
    <message>
        <source>Daydreaming of love</source>
        <translation>Rêve d'amour</translation>
    </message>
    <message>
        <source>Heartbroken</source>
        <translation>Cœur brisé</translation>
    </message>
    <message>
        <source>Kissed on the cheek</source>
        <translation>Un bisou sur la joue</translation>
    </message>
    <message>
        <source>Fuming with steam</source>
        <translation>Fulmine de rage</translation>
    </message>
    <message>
        <source>Red with rage</source>
        <translation>Rouge de colère</translation>
    </message>
    <message>
        <source>Grumbling</source>
        <translation>Ronchonne</translation>
    </message>
    <message>
        <source>Shaking with anger</source>
        <translation>Tremble de colère</translation>
    </message>
    <message>
        <source>Hot-headed, hair on fire</source>
        <translation>Tête brûlée, cheveux en feu</translation>
    </message>
    <message>
        <source>Under a storm cloud</source>
        <translation>Sous un nuage d'orage</translation>
    </message>
    <message>
        <source>Yelling</source>
        <translation>Crie</translation>
    </message>
    <message>
        <source>About to blow</source>
        <translation>Sur le point d'exploser</translation>
    </message>
    <message>
        <source>Pouting</source>
        <translation>Boude</translation>
    </message>
    <message>
        <source>Facepalm</source>
        <translation>Main sur le visage</translation>
    </message>
    <message>
        <source>Cursing</source>
        <translation>Jure</translation>
    </message>
    <message>
        <source>Devilish grin</source>
        <translation>Sourire diabolique</translation>
    </message>
    <message>
        <source>Thumbs down</source>
        <translation>Pouce vers le bas</translation>
    </message>
    <message>
        <source>Stomping mad</source>
        <translation>Trépigne de rage</translation>
    </message>
    <message>
        <source>Frustrated</source>
        <translation>Frustré</translation>
    </message>
    <message>
        <source>Side-eye</source>
        <translation>Regard en coin</translation>
    </message>
    <message>
        <source>Laughing to tears</source>
        <translation>Rit aux larmes</translation>
    </message>
    <message>
        <source>Big grin</source>
        <translation>Grand sourire</translation>
    </message>
    <message>
        <source>Winking</source>
        <translation>Fait un clin d'œil</translation>
    </message>
    <message>
        <source>Cool in sunglasses</source>
        <translation>Cool avec des lunettes de soleil</translation>
    </message>
    <message>
        <source>Rolling with laughter</source>
        <translation>Se roule par terre de rire</translation>
    </message>
    <message>
        <source>Party time</source>
        <translation>C'est la fête</translation>
    </message>
    <message>
        <source>Grooving to music</source>
        <translation>Danse en musique</translation>
    </message>
    <message>
        <source>Thumbs up</source>
        <translation>Pouce levé</translation>
    </message>
    <message>
        <source>Sticking the tongue out</source>
        <translation>Tire la langue</translation>
    </message>
    <message>
        <source>Feeling like royalty</source>
        <translation>Se sent comme un roi</translation>
    </message>
    <message>
        <source>Sunny mood</source>
        <translation>Humeur ensoleillée</translation>
    </message>
    <message>
        <source>Over the rainbow</source>
        <translation>Au-delà de l'arc-en-ciel</translation>
    </message>
    <message>
        <source>Yum, ice cream</source>
        <translation>Miam, une glace</translation>
    </message>
    <message>
        <source>Phew, relieved</source>
        <translation>Ouf, soulagé</translation>
    </message>
    <message>
        <source>Waving hello</source>
        <translation>Fait coucou</translation>
    </message>
    <message>
        <source>Zany</source>
        <translation>Loufoque</translation>
    </message>
    <message>
        <source>Jaw drop</source>
        <translation>Bouche bée</translation>
    </message>
    <message>
        <source>Mind blown</source>
        <translation>La tête qui explose</translation>
    </message>
    <message>
        <source>Seeing stars</source>
        <translation>Voit trente-six chandelles</translation>
    </message>
    <message>
        <source>Shocked</source>
        <translation>Choqué</translation>
    </message>
    <message>
        <source>Screaming in horror</source>
        <translation>Hurle d'effroi</translation>
    </message>
    <message>
        <source>Speechless</source>
        <translation>Sans voix</translation>
    </message>
    <message>
        <source>Confused</source>
        <translation>Perplexe</translation>
    </message>
    <message>
        <source>Nervous sweat</source>
        <translation>Sueurs froides</translation>
    </message>
    <message>
        <source>Freezing</source>
        <translation>Frigorifié</translation>
    </message>
    <message>
        <source>Too hot</source>
        <translation>Trop chaud</translation>
    </message>
    <message>
        <source>Queasy</source>
        <translation>Nauséeux</translation>
    </message>
    <message>
        <source>Spooked by a ghost</source>
        <translation>Effrayé par un fantôme</translation>
    </message>
    <message>
        <source>Can't look</source>
        <translation>N'ose pas regarder</translation>
    </message>
    <message>
        <source>Intrigued</source>
        <translation>Intrigué</translation>
    </message>
    <message>
        <source>Lips sealed</source>
        <translation>Bouche cousue</translation>
    </message>
    <message>
        <source>Watching the drama</source>
        <translation>Savoure le drame</translation>
    </message>
    <message>
        <source>Panting dog</source>
        <translation>Chien qui halète</translation>
    </message>
    <message>
        <source>Dog in love</source>
        <translation>Chien amoureux</translation>
    </message>
    <message>
        <source>Purring cat</source>
        <translation>Chat qui ronronne</translation>
    </message>
    <message>
        <source>Grumpy cat</source>
        <translation>Chat grincheux</translation>
    </message>
    <message>
        <source>Sleepy bear</source>
        <translation>Ours ensommeillé</translation>
    </message>
    <message>
        <source>Grinning frog</source>
        <translation>Grenouille souriante</translation>
    </message>
    <message>
        <source>Blushing pig</source>
        <translation>Cochon qui rougit</translation>
    </message>
    <message>
        <source>Laughing monkey</source>
        <translation>Singe hilare</translation>
    </message>
    <message>
        <source>Sly fox</source>
        <translation>Renard rusé</translation>
    </message>
    <message>
        <source>Hopping rabbit</source>
        <translation>Lapin qui sautille</translation>
    </message>
    <message>
        <source>Panda munching bamboo</source>
        <translation>Panda qui grignote du bambou</translation>
    </message>
    <message>
        <source>Startled mouse</source>
        <translation>Souris effrayée</translation>
    </message>
    <message>
        <source>Roaring lion</source>
        <translation>Lion rugissant</translation>
    </message>
    <message>
        <source>Cool tiger</source>
        <translation>Tigre cool</translation>
    </message>
    <message>
        <source>Koala in love</source>
        <translation>Koala amoureux</translation>
    </message>
    <message>
        <source>Puzzled owl</source>
        <translation>Hibou perplexe</translation>
    </message>
    <message>
        <source>Chilly penguin</source>
        <translation>Pingouin frigorifié</translation>
    </message>
    <message>
        <source>Just hatched chick</source>
        <translation>Poussin tout juste éclos</translation>
    </message>
    <message>
        <source>Mooing cow</source>
        <translation>Vache qui meugle</translation>
    </message>
    <message>
        <source>Sparkling unicorn</source>
        <translation>Licorne scintillante</translation>
    </message>
    <message>
        <source>Blushing poo</source>
        <translation>Crotte qui rougit</translation>
    </message>
    <message>
        <source>Smiling poo with flies</source>
        <translation>Crotte souriante et ses mouches</translation>
    </message>
    <message>
        <source>Winking poo</source>
        <translation>Crotte qui fait un clin d'œil</translation>
    </message>
    <message>
        <source>Sparkling poo</source>
        <translation>Crotte scintillante</translation>
    </message>
    <message>
        <source>Poo in love</source>
        <translation>Crotte amoureuse</translation>
    </message>
    <message>
        <source>Cool poo</source>
        <translation>Crotte cool</translation>
    </message>
    <message>
        <source>Laughing poo</source>
        <translation>Crotte hilare</translation>
    </message>
    <message>
        <source>Furious poo</source>
        <translation>Crotte furieuse</translation>
    </message>
    <message>
        <source>Party poo</source>
        <translation>Crotte en fête</translation>
    </message>
    <message>
        <source>King poo</source>
        <translation>Crotte royale</translation>
    </message>
    <message>
        <source>Sleepy poo</source>
        <translation>Crotte ensommeillée</translation>
    </message>
    <message>
        <source>Shocked poo</source>
        <translation>Crotte choquée</translation>
    </message>
    <message>
        <source>Angel poo</source>
        <translation>Crotte angélique</translation>
    </message>
    <message>
        <source>Devil poo</source>
        <translation>Crotte diabolique</translation>
    </message>
    <message>
        <source>Poo grooving to music</source>
        <translation>Crotte qui danse en musique</translation>
    </message>
    <message>
        <source>Dizzy poo</source>
        <translation>Crotte étourdie</translation>
    </message>
</context>
<context>
    <name>TobbleDescriptionTones</name>
    <message>
        <source>light skin tone</source>
        <translation>peau claire</translation>
    </message>
    <message>
        <source>medium-light skin tone</source>
        <translation>peau moyennement claire</translation>
    </message>
    <message>
        <source>medium skin tone</source>
        <translation>peau légèrement mate</translation>
    </message>
    <message>
        <source>medium-dark skin tone</source>
        <translation>peau mate</translation>
    </message>
    <message>
        <source>dark skin tone</source>
        <translation>peau foncée</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a tobble's description, then its skin tone</comment>
        <translation>%1, %2</translation>
    </message>
</context>
</TS>
