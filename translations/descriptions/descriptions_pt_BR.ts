<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>TobbleDescriptions</name>
    <message>
        <source>Heart eyes</source>
        <translation>Olhos de coração</translation>
    </message>
    <message>
        <source>Blowing a kiss</source>
        <translation>Mandando um beijo</translation>
    </message>
    <message>
        <source>Blushing</source>
        <translation>Corando</translation>
    </message>
    <message>
        <source>Lovestruck with floating hearts</source>
        <translation>Apaixonado, com corações flutuando</translation>
    </message>
    <message>
        <source>Swooning</source>
        <translation>Suspirando de amor</translation>
    </message>
    <message>
        <source>Heart pounding</source>
        <translation>Coração disparado</translation>
    </message>
    <message>
        <source>Struck by Cupid's arrow</source>
        <translation>Flechado pelo Cupido</translation>
    </message>
    <message>
        <source>A rose between the teeth</source>
        <translation>Uma rosa entre os dentes</translation>
    </message>
    <message>
        <source>Holding a love letter</source>
        <translation>Segurando uma carta de amor</translation>
    </message>
    <message>
        <source>Angelic</source>
        <translation>Angelical</translation>
    </message>
    <message>
        <source>Starry-eyed</source>
        <translation>Com estrelas nos olhos</translation>
    </message>
    <message>
        <source>Bringing flowers</source>
        <translation>Trazendo flores</translation>
    </message>
    <message>
        <source>Making a heart with the hands</source>
        <translation>Fazendo coração com as mãos</translation>
    </message>
    <message>
        <source>Daydreaming of love</source>
        <translation>Sonhando com o amor</translation>
    </message>
    <message>
        <source>Heartbroken</source>
        <translation>De coração partido</translation>
    </message>
    <message>
        <source>Kissed on the cheek</source>
        <translation>Beijo na bochecha</translation>
    </message>
    <message>
        <source>Fuming with steam</source>
        <translation>Soltando fumaça de raiva</translation>
    </message>
    <message>
        <source>Red with rage</source>
        <translation>Vermelho de raiva</translation>
    </message>
    <message>
        <source>Grumbling</source>
        <translation>Resmungando</translation>
    </message>
    <message>
        <source>Shaking with anger</source>
        <translation>Tremendo de raiva</translation>
    </message>
    <message>
        <source>Hot-headed, hair on fire</source>
        <translation>Cabeça quente, cabelo pegando fogo</translation>
    </message>
    <message>
        <source>Under a storm cloud</source>
        <translation>Debaixo de uma nuvem de tempestade</translation>
    </message>
    <message>
        <source>Yelling</source>
        <translation>Gritando</translation>
    </message>
    <message>
        <source>About to blow</source>
        <translation>Prestes a explodir</translation>
    </message>
    <message>
        <source>Pouting</source>
        <translation>Fazendo beicinho</translation>
    </message>
    <message>
        <source>Facepalm</source>
        <translation>Mão na testa</translation>
    </message>
    <message>
        <source>Cursing</source>
        <translation>Xingando</translation>
    </message>
    <message>
        <source>Devilish grin</source>
        <translation>Sorriso diabólico</translation>
    </message>
    <message>
        <source>Thumbs down</source>
        <translation>Polegar para baixo</translation>
    </message>
    <message>
        <source>Stomping mad</source>
        <translation>Batendo o pé de raiva</translation>
    </message>
    <message>
        <source>Frustrated</source>
        <translation>Frustrado</translation>
    </message>
    <message>
        <source>Side-eye</source>
        <translation>Olhar de canto</translation>
    </message>
    <message>
        <source>Laughing to tears</source>
        <translation>Chorando de rir</translation>
    </message>
    <message>
        <source>Big grin</source>
        <translation>Sorrisão</translation>
    </message>
    <message>
        <source>Winking</source>
        <translation>Piscando</translation>
    </message>
    <message>
        <source>Cool in sunglasses</source>
        <translation>Descolado de óculos escuros</translation>
    </message>
    <message>
        <source>Rolling with laughter</source>
        <translation>Rolando de rir</translation>
    </message>
    <message>
        <source>Party time</source>
        <translation>Hora da festa</translation>
    </message>
    <message>
        <source>Grooving to music</source>
        <translation>Curtindo um som</translation>
    </message>
    <message>
        <source>Thumbs up</source>
        <translation>Joinha</translation>
    </message>
    <message>
        <source>Sticking the tongue out</source>
        <translation>Mostrando a língua</translation>
    </message>
    <message>
        <source>Feeling like royalty</source>
        <translation>Se sentindo da realeza</translation>
    </message>
    <message>
        <source>Sunny mood</source>
        <translation>Alto-astral</translation>
    </message>
    <message>
        <source>Over the rainbow</source>
        <translation>Além do arco-íris</translation>
    </message>
    <message>
        <source>Yum, ice cream</source>
        <translation>Hum, sorvete</translation>
    </message>
    <message>
        <source>Phew, relieved</source>
        <translation>Ufa, que alívio</translation>
    </message>
    <message>
        <source>Waving hello</source>
        <translation>Acenando um olá</translation>
    </message>
    <message>
        <source>Zany</source>
        <translation>Maluquinho</translation>
    </message>
    <message>
        <source>Jaw drop</source>
        <translation>De queixo caído</translation>
    </message>
    <message>
        <source>Mind blown</source>
        <translation>Cabeça explodindo</translation>
    </message>
    <message>
        <source>Seeing stars</source>
        <translation>Vendo estrelas</translation>
    </message>
    <message>
        <source>Shocked</source>
        <translation>Chocado</translation>
    </message>
    <message>
        <source>Screaming in horror</source>
        <translation>Gritando de pavor</translation>
    </message>
    <message>
        <source>Speechless</source>
        <translation>Sem palavras</translation>
    </message>
    <message>
        <source>Confused</source>
        <translation>Confuso</translation>
    </message>
    <message>
        <source>Nervous sweat</source>
        <translation>Suando de nervoso</translation>
    </message>
    <message>
        <source>Freezing</source>
        <translation>Congelando</translation>
    </message>
    <message>
        <source>Too hot</source>
        <translation>Calor demais</translation>
    </message>
    <message>
        <source>Queasy</source>
        <translation>Enjoado</translation>
    </message>
    <message>
        <source>Spooked by a ghost</source>
        <translation>Assustado por um fantasma</translation>
    </message>
    <message>
        <source>Can't look</source>
        <translation>Não consegue olhar</translation>
    </message>
    <message>
        <source>Intrigued</source>
        <translation>Intrigado</translation>
    </message>
    <message>
        <source>Lips sealed</source>
        <translation>Boca de siri</translation>
    </message>
    <message>
        <source>Watching the drama</source>
        <translation>Assistindo ao drama</translation>
    </message>
    <message>
        <source>Panting dog</source>
        <translation>Cachorro ofegante</translation>
    </message>
    <message>
        <source>Dog in love</source>
        <translation>Cachorro apaixonado</translation>
    </message>
    <message>
        <source>Purring cat</source>
        <translation>Gato ronronando</translation>
    </message>
    <message>
        <source>Grumpy cat</source>
        <translation>Gato rabugento</translation>
    </message>
    <message>
        <source>Sleepy bear</source>
        <translation>Urso sonolento</translation>
    </message>
    <message>
        <source>Grinning frog</source>
        <translation>Sapo sorridente</translation>
    </message>
    <message>
        <source>Blushing pig</source>
        <translation>Porquinho corado</translation>
    </message>
    <message>
        <source>Laughing monkey</source>
        <translation>Macaco rindo</translation>
    </message>
    <message>
        <source>Sly fox</source>
        <translation>Raposa astuta</translation>
    </message>
    <message>
        <source>Hopping rabbit</source>
        <translation>Coelho saltitante</translation>
    </message>
    <message>
        <source>Panda munching bamboo</source>
        <translation>Panda mastigando bambu</translation>
    </message>
    <message>
        <source>Startled mouse</source>
        <translation>Ratinho assustado</translation>
    </message>
    <message>
        <source>Roaring lion</source>
        <translation>Leão rugindo</translation>
    </message>
    <message>
        <source>Cool tiger</source>
        <translation>Tigre descolado</translation>
    </message>
    <message>
        <source>Koala in love</source>
        <translation>Coala apaixonado</translation>
    </message>
    <message>
        <source>Puzzled owl</source>
        <translation>Coruja confusa</translation>
    </message>
    <message>
        <source>Chilly penguin</source>
        <translation>Pinguim com frio</translation>
    </message>
    <message>
        <source>Just hatched chick</source>
        <translation>Pintinho saindo do ovo</translation>
    </message>
    <message>
        <source>Mooing cow</source>
        <translation>Vaca mugindo</translation>
    </message>
    <message>
        <source>Sparkling unicorn</source>
        <translation>Unicórnio brilhante</translation>
    </message>
    <message>
        <source>Blushing poo</source>
        <translation>Cocô corado</translation>
    </message>
    <message>
        <source>Smiling poo with flies</source>
        <translation>Cocô sorridente com moscas</translation>
    </message>
    <message>
        <source>Winking poo</source>
        <translation>Cocô piscando</translation>
    </message>
    <message>
        <source>Sparkling poo</source>
        <translation>Cocô brilhante</translation>
    </message>
    <message>
        <source>Poo in love</source>
        <translation>Cocô apaixonado</translation>
    </message>
    <message>
        <source>Cool poo</source>
        <translation>Cocô descolado</translation>
    </message>
    <message>
        <source>Laughing poo</source>
        <translation>Cocô rindo</translation>
    </message>
    <message>
        <source>Furious poo</source>
        <translation>Cocô furioso</translation>
    </message>
    <message>
        <source>Party poo</source>
        <translation>Cocô na festa</translation>
    </message>
    <message>
        <source>King poo</source>
        <translation>Cocô rei</translation>
    </message>
    <message>
        <source>Sleepy poo</source>
        <translation>Cocô sonolento</translation>
    </message>
    <message>
        <source>Shocked poo</source>
        <translation>Cocô chocado</translation>
    </message>
    <message>
        <source>Angel poo</source>
        <translation>Cocô anjinho</translation>
    </message>
    <message>
        <source>Devil poo</source>
        <translation>Cocô diabinho</translation>
    </message>
    <message>
        <source>Poo grooving to music</source>
        <translation>Cocô curtindo um som</translation>
    </message>
    <message>
        <source>Dizzy poo</source>
        <translation>Cocô tonto</translation>
    </message>
</context>
<context>
    <name>TobbleDescriptionTones</name>
    <message>
        <source>light skin tone</source>
        <translation>pele clara</translation>
    </message>
    <message>
        <source>medium-light skin tone</source>
        <translation>pele morena clara</translation>
    </message>
    <message>
        <source>medium skin tone</source>
        <translation>pele morena</translation>
    </message>
    <message>
        <source>medium-dark skin tone</source>
        <translation>pele morena escura</translation>
    </message>
    <message>
        <source>dark skin tone</source>
        <translation>pele escura</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a tobble's description, then its skin tone</comment>
        <translation>%1, %2</translation>
    </message>
</context>
</TS>
