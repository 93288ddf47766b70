<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>TobbleDescriptions</name>
    <message>
        <source>Heart eyes</source>
        <translation>Ojos de corazón</translation>
    </message>
    <message>
        <source>Blowing a kiss</source>
        <translation>Lanzando un beso</translation>
    </message>
    <message>
        <source>Blushing</source>
        <translation>Sonrojándose</translation>
    </message>
    <message>
        <source>Lovestruck with floating hearts</source>
        <translation>Enamorado entre corazones flotantes</translation>
    </message>
    <message>
        <source>Swooning</source>
        <translation>Derritiéndose de amor</translation>
    </message>
    <message>
        <source>Heart pounding</source>
        <translation>Corazón acelerado</translation>
    </message>
    <message>
        <source>Struck by Cupid's arrow</source>
        <translation>Flechado por Cupido</translation>
    </message>
    <message>
        <source>A rose between the teeth</source>
        <translation>Una rosa entre los dientes</translation>
    </message>
    <message>
        <source>Holding a love letter</source>
        <translation>Con una carta de amor</translation>
    </message>
    <message>
        <source>Angelic</source>
        <translation>Angelical</translation>
    </message>
    <message>
        <source>Starry-eyed</source>
        <translation>Con estrellas en los ojos</translation>
    </message>
    <message>
        <source>Bringing flowers</source>
        <translation>Trayendo flores</translation>
    </message>
    <message>
        <source>Making a heart with the hands</source>
        <translation>Haciendo un corazón con las manos</translation>
    </message>
    <message>
        <source>Daydreaming of love</source>
        <translation>Soñando con el amor</translation>
    </message>
    <message>
        <source>Heartbroken</source>
        <translation>Con el corazón roto</translation>
    </message>
    <message>
        <source>Kissed on the cheek</source>
        <translation>Un beso en la mejilla</translation>
    </message>
    <message>
        <source>Fuming with steam</source>
        <translation>Echando humo</translation>
    </message>
    <message>
        <source>Red with rage</source>
        <translation>Rojo de ira</translation>
    </message>
    <message>
        <source>Grumbling</source>
        <translation>Refunfuñando</translation>
    </message>
    <message>
        <source>Shaking with anger</source>
        <translation>Temblando de rabia</translation>
    </message>
    <message>
        <source>Hot-headed, hair on fire</source>
        <translation>Cabeza caliente, pelo en llamas</translation>
    </message>
    <message>
        <source>Under a storm cloud</source>
        <translation>Bajo una nube de tormenta</translation>
    </message>
    <message>
        <source>Yelling</source>
        <translation>Gritando</translation>
    </message>
    <message>
        <source>About to blow</source>
        <translation>A punto de explotar</translation>
    </message>
    <message>
        <source>Pouting</source>
        <translation>Haciendo pucheros</translation>
    </message>
    <message>
        <source>Facepalm</source>
        <translation>Mano en la cara</translation>
    </message>
    <message>
        <source>Cursing</source>
        <translation>Maldiciendo</translation>
    </message>
    <message>
        <source>Devilish grin</source>
        <translation>Sonrisa diabólica</translation>
    </message>
    <message>
        <source>Thumbs down</source>
        <translation>Pulgar abajo</translation>
    </message>
    <message>
        <source>Stomping mad</source>
        <translation>Pataleando de rabia</translation>
    </message>
    <message>
        <source>Frustrated</source>
        <translation>Frustrado</translation>
    </message>
    <message>
        <source>Side-eye</source>
        <translation>Mirada de reojo</translation>
    </message>
    <message>
        <source>Laughing to tears</source>
        <translation>Llorando de risa</translation>
    </message>
    <message>
        <source>Big grin</source>
        <translation>Sonrisa de oreja a oreja</translation>
    </message>
    <message>
        <source>Winking</source>
        <translation>Guiñando un ojo</translation>
    </message>
    <message>
        <source>Cool in sunglasses</source>
        <translation>Con gafas de sol y mucho estilo</translation>
    </message>
    <message>
        <source>Rolling with laughter</source>
        <translation>Revolcándose de risa</translation>
    </message>
    <message>
        <source>Party time</source>
        <translation>Hora de fiesta</translation>
    </message>
    <message>
        <source>Grooving to music</source>
        <translation>Bailando al ritmo de la música</translation>
    </message>
    <message>
        <source>Thumbs up</source>
        <translation>Pulgar arriba</translation>
    </message>
    <message>
        <source>Sticking the tongue out</source>
        <translation>Sacando la lengua</translation>
    </message>
    <message>
        <source>Feeling like royalty</source>
        <translation>Sintiéndose de la realeza</translation>
    </message>
    <message>
        <source>Sunny mood</source>
        <translation>Humor radiante</translation>
    </message>
    <message>
        <source>Over the rainbow</source>
        <translation>Más allá del arcoíris</translation>
    </message>
    <message>
        <source>Yum, ice cream</source>
        <translation>Mmm, helado</translation>
    </message>
    <message>
        <source>Phew, relieved</source>
        <translation>Uf, qué alivio</translation>
    </message>
    <message>
        <source>Waving hello</source>
        <translation>Saludando con la mano</translation>
    </message>
    <message>
        <source>Zany</source>
        <translation>Alocado</translation>
    </message>
    <message>
        <source>Jaw drop</source>
        <translation>Boquiabierto</translation>
    </message>
    <message>
        <source>Mind blown</source>
        <translation>Con la cabeza explotando</translation>
    </message>
    <message>
        <source>Seeing stars</source>
        <translation>Viendo estrellas</translation>
    </message>
    <message>
        <source>Shocked</source>
        <translation>En shock</translation>
    </message>
    <message>
        <source>Screaming in horror</source>
        <translation>Gritando de terror</translation>
    </message>
    <message>
        <source>Speechless</source>
        <translation>Sin palabras</translation>
    </message>
    <message>
        <source>Confused</source>
        <translation>Confundido</translation>
    </message>
    <message>
        <source>Nervous sweat</source>
        <translation>Sudando de nervios</translation>
    </message>
    <message>
        <source>Freezing</source>
        <translation>Congelándose</translation>
    </message>
    <message>
        <source>Too hot</source>
        <translation>Demasiado calor</translation>
    </message>
    <message>
        <source>Queasy</source>
        <translation>Mareado</translation>
    </message>
    <message>
        <source>Spooked by a ghost</source>
        <translation>Asustado por un fantasma</translation>
    </message>
    <message>
        <source>Can't look</source>
        <translation>No se atreve a mirar</translation>
    </message>
    <message>
        <source>Intrigued</source>
        <translation>Intrigado</translation>
    </message>
    <message>
        <source>Lips sealed</source>
        <translation>Labios sellados</translation>
    </message>
    <message>
        <source>Watching the drama</source>
        <translation>Viendo el drama</translation>
    </message>
    <message>
        <source>Panting dog</source>
        <translation>Perro jadeando</translation>
    </message>
    <message>
        <source>Dog in love</source>
        <translation>Perro enamorado</translation>
    </message>
    <message>
        <source>Purring cat</source>
        <translation>Gato ronroneando</translation>
    </message>
    <message>
        <source>Grumpy cat</source>
        <translation>Gato gruñón</translation>
    </message>
    <message>
        <source>Sleepy bear</source>
        <translation>Oso dormilón</translation>
    </message>
    <message>
        <source>Grinning frog</source>
        <translation>Rana sonriente</translation>
    </message>
    <message>
        <source>Blushing pig</source>
        <translation>Cerdito sonrojado</translation>
    </message>
    <message>
        <source>Laughing monkey</source>
        <translation>Mono riendo</translation>
    </message>
    <message>
        <source>Sly fox</source>
        <translation>Zorro astuto</translation>
    </message>
    <message>
        <source>Hopping rabbit</source>
        <translation>Conejo saltando</translation>
    </message>
    <message>
        <source>Panda munching bamboo</source>
        <translation>Panda masticando bambú</translation>
    </message>
    <message>
        <source>Startled mouse</source>
        <translation>Ratón asustado</translation>
    </message>
    <message>
        <source>Roaring lion</source>
        <translation>León rugiendo</translation>
    </message>
    <message>
        <source>Cool tiger</source>
        <translation>Tigre con estilo</translation>
    </message>
    <message>
        <source>Koala in love</source>
        <translation>Koala enamorado</translation>
    </message>
    <message>
        <source>Puzzled owl</source>
        <translation>Búho desconcertado</translation>
    </message>
    <message>
        <source>Chilly penguin</source>
        <translation>Pingüino helado</translation>
    </message>
    <message>
        <source>Just hatched chick</source>
        <translation>Pollito recién salido del cascarón</translation>
    </message>
    <message>
        <source>Mooing cow</source>
        <translation>Vaca mugiendo</translation>
    </message>
    <message>
        <source>Sparkling unicorn</source>
        <translation>Unicornio brillante</translation>
    </message>
    <message>
        <source>Blushing poo</source>
        <translation>Caca sonrojada</translation>
    </message>
    <message>
        <source>Smiling poo with flies</source>
        <translation>Caca sonriente con moscas</translation>
    </message>
    <message>
        <source>Winking poo</source>
        <translation>Caca guiñando un ojo</translation>
    </message>
    <message>
        <source>Sparkling poo</source>
        <translation>Caca brillante</translation>
    </message>
    <message>
        <source>Poo in love</source>
        <translation>Caca enamorada</translation>
    </message>
    <message>
        <source>Cool poo</source>
        <translation>Caca con estilo</translation>
    </message>
    <message>
        <source>Laughing poo</source>
        <translation>Caca riendo</translation>
    </message>
    <message>
        <source>Furious poo</source>
        <translation>Caca furiosa</translation>
    </message>
    <message>
        <source>Party poo</source>
        <translation>Caca fiestera</translation>
    </message>
    <message>
        <source>King poo</source>
        <translation>Rey caca</translation>
    </message>
    <message>
        <source>Sleepy poo</source>
        <translation>Caca dormilona</translation>
    </message>
    <message>
        <source>Shocked poo</source>
        <translation>Caca en shock</translation>
    </message>
    <message>
        <source>Angel poo</source>
        <translation>Caca angelical</translation>
    </message>
    <message>
        <source>Devil poo</source>
        <translation>Caca diabólica</translation>
    </message>
    <message>
        <source>Poo grooving to music</source>
        <translation>Caca bailando al ritmo de la música</translation>
    </message>
    <message>
        <source>Dizzy poo</source>
        <translation>Caca mareada</translation>
    </message>
</context>
<context>
    <name>TobbleDescriptionTones</name>
    <message>
        <source>light skin tone</source>
        <translation>tono de piel claro</translation>
    </message>
    <message>
        <source>medium-light skin tone</source>
        <translation>tono de piel claro medio</translation>
    </message>
    <message>
        <source>medium skin tone</source>
        <translation>tono de piel medio</translation>
    </message>
    <message>
        <source>medium-dark skin tone</source>
        <translation>tono de piel oscuro medio</translation>
    </message>
    <message>
        <source>dark skin tone</source>
        <translation>tono de piel oscuro</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a tobble's description, then its skin tone</comment>
        <translation>%1, %2</translation>
    </message>
</context>
</TS>
