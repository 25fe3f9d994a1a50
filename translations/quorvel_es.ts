<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ChartAccessible</name>
    <message>
        <source>overhead</source>
        <translation>casi en el cenit</translation>
    </message>
    <message>
        <source>in the north</source>
        <translation>al norte</translation>
    </message>
    <message>
        <source>in the north-east</source>
        <translation>al noreste</translation>
    </message>
    <message>
        <source>in the east</source>
        <translation>al este</translation>
    </message>
    <message>
        <source>in the south-east</source>
        <translation>al sureste</translation>
    </message>
    <message>
        <source>in the south</source>
        <translation>al sur</translation>
    </message>
    <message>
        <source>in the south-west</source>
        <translation>al suroeste</translation>
    </message>
    <message>
        <source>in the west</source>
        <translation>al oeste</translation>
    </message>
    <message>
        <source>in the north-west</source>
        <translation>al noroeste</translation>
    </message>
    <message>
        <source>low %1</source>
        <extracomment>How high a star or planet stands, then where: &quot;low in the south-east&quot;.</extracomment>
        <translation>bajo %1</translation>
    </message>
    <message>
        <source>halfway up %1</source>
        <translation>a media altura %1</translation>
    </message>
    <message>
        <source>high %1</source>
        <translation>alto %1</translation>
    </message>
    <message>
        <source>d MMMM</source>
        <extracomment>The day and month a screen reader says for a turn of the chart, as a date format (&quot;15 February&quot;).</extracomment>
        <translation>d &apos;de&apos; MMMM</translation>
    </message>
    <message>
        <source>%1, 9 PM</source>
        <extracomment>The date against the chart&apos;s 9PM mark: &quot;15 February, 9 PM&quot;.</extracomment>
        <translation>%1, 21:00</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>The date and hour, then the place chosen: &quot;15 February, 9 PM at Berlin&quot;.</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>What is up and where: &quot;Jupiter, high in the south&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>CivilTime</name>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 does not exist in %2: the clocks jump ahead %3, from %4 to %5 that day; choose %6 or earlier, or %5 or later</source>
        <translation>%1 no existe en %2: los relojes se adelantan %3 ese día, de %4 a %5; elija %6 o antes, o %5 o después</translation>
    </message>
    <message>
        <source>%1 does not exist in %2: the clocks jump ahead %3, from %4 to %5; choose %6 or earlier, or %5 or later</source>
        <translation>%1 no existe en %2: los relojes se adelantan %3, de %4 a %5; elija %6 o antes, o %5 o después</translation>
    </message>
    <message>
        <source>%1 happens twice in %2: first at %3 (%4 UTC), then at %5 (%6 UTC); give the time in UTC to choose one</source>
        <translation>%1 ocurre dos veces en %2: primero a %3 (%4 UTC), luego a %5 (%6 UTC); indique la hora en UTC para elegir una</translation>
    </message>
    <message>
        <source>%1 does not exist: years run from 0001 to 9999</source>
        <translation>%1 no existe: los años van de 0001 a 9999</translation>
    </message>
    <message>
        <source>%1 does not exist: months run from 01 to 12</source>
        <translation>%1 no existe: los meses van de 01 a 12</translation>
    </message>
    <message>
        <source>%1 does not exist: %2 %3 has %4 days</source>
        <translation>%1 no existe: %2 de %3 tiene %4 días</translation>
    </message>
    <message>
        <source>%1 is not a time of day: times run from 00:00 to 23:59</source>
        <translation>%1 no es una hora del día: las horas van de 00:00 a 23:59</translation>
    </message>
    <message>
        <source>expected a date and time as &quot;YYYY-MM-DD HH:MM&quot; (or with T between them), such as &quot;2026-12-24 21:00&quot;</source>
        <translation>se esperaba una fecha y hora como «AAAA-MM-DD HH:MM» (o con T entre ambas), por ejemplo «2026-12-24 21:00»</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A planisphere: a turning star chart for any date, hour and latitude.</source>
        <translation>Un planisferio: una carta celeste giratoria para cualquier fecha, hora y latitud.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>The latitude in degrees, negative south, or with N or S (33.9S).</source>
        <translation>La latitud en grados, negativa al sur, o con N o S (33.9S).</translation>
    </message>
    <message>
        <source>The longitude in degrees, negative west, or with E or W (151.2E).</source>
        <translation>La longitud en grados, negativa al oeste, o con E o W (151.2E).</translation>
    </message>
    <message>
        <source>A city or town, the largest of that name, or with its country to tell namesakes apart (&quot;Sydney, Canada&quot; or &quot;Sydney, CA&quot;), or a time zone (Europe/Lisbon): its latitude, longitude and zone. Case and accents do not matter (Zurich, tromso).</source>
        <translation>Una ciudad o pueblo, el mayor de ese nombre, o con su país para distinguir homónimos (&quot;Sydney, Canada&quot; o &quot;Sydney, CA&quot;), o una zona horaria (Europe/Lisbon): su latitud, longitud y zona. Mayúsculas y acentos no importan (Zurich, tromso).</translation>
    </message>
    <message>
        <source>Draws the window as it shows once the title panel has gone into a PNG file, shows nothing and ends.</source>
        <translation>Dibuja la ventana tal como se ve una vez desaparecido el panel del título en un archivo PNG, no muestra nada y termina.</translation>
    </message>
    <message>
        <source>The time zone times are read and told in: an IANA name of the system&apos;s database (Europe/Berlin), a city (Berlin: its zone) or an offset from UTC, east positive (UTC+3, UTC-05:30). Without it the place&apos;s zone, else the system&apos;s. Given with no place, the chart&apos;s longitude is that of the zone&apos;s reference city in the zone table (Europe/Berlin: Berlin, 13.37 E), else the zone&apos;s standard offset at 15 degrees an hour.</source>
        <translation>La zona horaria en que se leen y dan las horas: un nombre IANA de la base de datos del sistema (Europe/Berlin), una ciudad (Berlin: su zona) o una diferencia con UTC, positiva al este (UTC+3, UTC-05:30). Sin ella, la zona del lugar; si no, la del sistema. Dada sin lugar, la longitud de la carta es la de la ciudad de referencia de la zona en la tabla de zonas (Europe/Berlin: Berlín, 13.37 E); si no, la diferencia estándar de la zona a 15 grados por hora.</translation>
    </message>
    <message>
        <source>The language of the window, the kit and the messages for this run: %1 (without it, the one chosen in the Sky menu, else the system&apos;s).</source>
        <translation>El idioma de la ventana, del planisferio para imprimir y de los mensajes en esta ejecución: %1 (sin él, el elegido en el menú Cielo; si no, el del sistema).</translation>
    </message>
    <message>
        <source>%1: the program takes no file or other argument (see --help)</source>
        <translation>%1: el programa no admite archivos ni otros argumentos (véase --help)</translation>
    </message>
    <message>
        <source>--place %1: no such city or time zone; expected %2</source>
        <translation>--place %1: no existe tal ciudad o zona horaria; se espera %2</translation>
    </message>
    <message>
        <source>--%1 %2: expected %3</source>
        <translation>--%1 %2: se espera %3</translation>
    </message>
    <message>
        <source>--zone %1: %2</source>
        <translation>--zone %1: %2</translation>
    </message>
    <message>
        <source>--language %1: expected one of %2</source>
        <translation>--language %1: se espera uno de %2</translation>
    </message>
    <message>
        <source>--paper %1: the paper is for --kit, which is not given</source>
        <translation>--paper %1: el papel es para --kit, que no se ha indicado</translation>
    </message>
    <message>
        <source>--paper %1: expected a4 or letter</source>
        <translation>--paper %1: se espera a4 o letter</translation>
    </message>
    <message>
        <source>%1 %2: the file must be a .%3 file</source>
        <translation>%1 %2: el archivo debe ser un archivo .%3</translation>
    </message>
    <message>
        <source>%1 %2: %3 is not a folder that can be written to</source>
        <translation>%1 %2: %3 no es una carpeta en la que se pueda escribir</translation>
    </message>
    <message>
        <source>%1 %2: the file exists and cannot be written</source>
        <translation>%1 %2: el archivo existe y no se puede escribir</translation>
    </message>
    <message>
        <source>; did you mean %1?</source>
        <translation>; ¿quiso decir %1?</translation>
    </message>
    <message>
        <source>\x%1</source>
        <translation>\x%1</translation>
    </message>
    <message>
        <source>Shows the sky of this civil date and time in the zone: &quot;YYYY-MM-DD HH:MM&quot;, years 0001 to 9999. Outside 1900 to 2100 the places and times are less certain than stated (a model of the Earth&apos;s rotation), and a line on standard error says so.</source>
        <translation>Muestra el cielo en esta fecha y hora civiles de la zona: «AAAA-MM-DD HH:MM», años 0001 a 9999. Fuera de 1900 a 2100, posiciones y horas son menos seguras de lo indicado (un modelo de la rotación de la Tierra), y una línea en la salida de error lo dice.</translation>
    </message>
    <message>
        <source>Shows the sky of the present moment.</source>
        <translation>Muestra el cielo del momento presente.</translation>
    </message>
    <message>
        <source>Prints the stars of magnitude 4.5 or brighter above the horizon at the place and moment (--at or --now; now without either), brightest first, as tab-separated lines under a header, and ends. Lines starting with # before it say the place, zone and moment used.</source>
        <translation>Imprime las estrellas de magnitud 4,5 o más brillantes sobre el horizonte en el lugar y el momento (--at o --now; ahora sin ninguno), las más brillantes primero, como líneas separadas por tabuladores bajo un encabezado, y termina. Las líneas que empiezan por # antes de él dicen el lugar, la zona y el momento usados.</translation>
    </message>
    <message>
        <source>Prints where the Sun, the Moon and the planets stand at the place and moment (--at or --now; now without either), their magnitudes and when they rise, culminate and set that day, and the day&apos;s twilights, and ends. Rise and set say &quot;up&quot; or &quot;down&quot; on a day the body (or, for a twilight, the Sun) stays above or below all day, &quot;-&quot; when it does not cross then; lines starting with # say the place, zone and moment used.</source>
        <translation>Imprime dónde están el Sol, la Luna y los planetas en el lugar y el momento (--at o --now; ahora sin ninguno), sus magnitudes y cuándo salen, culminan y se ponen ese día, y los crepúsculos del día, y termina. Salida y puesta dicen «up» o «down» un día en que el astro (o, para un crepúsculo, el Sol) queda por encima o por debajo todo el día, «-» cuando no cruza entonces; las líneas que empiezan por # dicen el lugar, la zona y el momento usados.</translation>
    </message>
    <message>
        <source>Shows the window and every window it opens in night colours, red on black, for this run.</source>
        <translation>Muestra la ventana y cada ventana que abre en colores de noche, rojo sobre negro, para esta ejecución.</translation>
    </message>
    <message>
        <source>Writes the printed planisphere, its star wheel and holder for the place and the year of the moment on the zone&apos;s clocks, into a PDF or SVG file, shows nothing and ends; lines starting with # on standard output say the place, zone, moment and year used.</source>
        <translation>Escribe el planisferio para imprimir, su disco de estrellas y su soporte para el lugar y el año del momento según la hora de la zona en un archivo PDF o SVG, no muestra nada y termina; unas líneas que empiezan por # en la salida estándar indican el lugar, la zona, el momento y el año usados.</translation>
    </message>
    <message>
        <source>The kit&apos;s paper: a4 or letter (without it, the locale&apos;s).</source>
        <translation>El papel del kit: a4 o letter (sin ella, el de la configuración regional).</translation>
    </message>
    <message>
        <source>Prints the Messier and bright deep-sky objects above the horizon at the place and moment (--at or --now; now without either), brightest first, and ends.</source>
        <translation>Imprime los objetos Messier y los objetos de cielo profundo brillantes sobre el horizonte en el lugar y el momento (--at o --now; ahora sin ninguno), los más brillantes primero, y termina.</translation>
    </message>
    <message>
        <source>Shows the Milky Way and the clusters, nebulae and galaxies on the chart, for this run.</source>
        <translation>Muestra la Vía Láctea y los cúmulos, nebulosas y galaxias en la carta, para esta ejecución.</translation>
    </message>
    <message>
        <source>Leaves the Milky Way and the clusters, nebulae and galaxies off the kit&apos;s star wheel.</source>
        <translation>Deja la Vía Láctea y los cúmulos, nebulosas y galaxias fuera del disco de estrellas del kit.</translation>
    </message>
    <message>
        <source> or .</source>
        <extracomment>Between two kinds of file: &quot;.pdf or .svg&quot;.</extracomment>
        <translation> o .</translation>
    </message>
    <message>
        <source> (see --help)</source>
        <translation> (véase --help)</translation>
    </message>
    <message>
        <source>--no-deep-sky: it leaves the deep sky off the kit, and --kit is not given</source>
        <translation>--no-deep-sky: deja el cielo profundo fuera del kit, y no se da --kit</translation>
    </message>
    <message>
        <source>--%1 and --%2: %3</source>
        <translation>--%1 y --%2: %3</translation>
    </message>
    <message>
        <source>give one moment, not both</source>
        <translation>indica un solo momento, no ambos</translation>
    </message>
    <message>
        <source>--almanac prints the Sun, the Moon and the planets and shows no window; give one</source>
        <translation>--almanac imprime el Sol, la Luna y los planetas y no muestra ventana; indica solo uno</translation>
    </message>
    <message>
        <source>--kit writes the kit in print colours and shows no window; give one</source>
        <translation>--kit escribe el planisferio en colores de impresión y no muestra ventana; indica solo uno</translation>
    </message>
    <message>
        <source>--list-deep-sky prints the deep-sky objects and shows no window; give one</source>
        <translation>--list-deep-sky imprime los objetos de cielo profundo y no muestra ventana; indica solo uno</translation>
    </message>
    <message>
        <source>--list prints the stars and shows no window; give one</source>
        <translation>--list imprime las estrellas y no muestra ventana; indica solo uno</translation>
    </message>
    <message>
        <source>A country whose zones keep one clock (India) or an abbreviation used at one offset (EST: America/New_York, with its summer time) is taken as that zone, as standard error says; one of several clocks or offsets (IST) is refused with the zones meant.</source>
        <translation>Un país cuyas zonas siguen un solo reloj (India) o una abreviatura de un solo desfase (EST: America/New_York, con su horario de verano) se toma como esa zona, como dice la salida de error; uno de varios relojes o desfases (IST) se rechaza con las zonas posibles.</translation>
    </message>
</context>
<context>
    <name>Credits</name>
    <message>
        <source>Places: GeoNames geographical database, www.geonames.org, under the Creative Commons Attribution 4.0 licence (CC BY 4.0).</source>
        <translation>Lugares: base de datos geográfica GeoNames, www.geonames.org, bajo la licencia Creative Commons Atribución 4.0 (CC BY 4.0).</translation>
    </message>
    <message>
        <source>Stars: XHIP, An Extended Hipparcos Compilation (Anderson &amp; Francis 2012), as packaged with the constellation figures, names and boundaries in the data of d3-celestial 0.7.35, © 2015 Olaf Frohn, under the BSD 3-Clause licence (BSD-3-Clause).</source>
        <translation>Estrellas: XHIP, An Extended Hipparcos Compilation (Anderson &amp; Francis 2012), tal como se distribuye con las figuras, los nombres y los límites de las constelaciones en los datos de d3-celestial 0.7.35, © 2015 Olaf Frohn, bajo la licencia BSD de 3 cláusulas (BSD-3-Clause).</translation>
    </message>
    <message>
        <source>The Sun, Moon and planets: ERFA, the IAU&apos;s SOFA routines as a library, under the BSD 3-Clause licence (BSD-3-Clause); libnova, under the GNU Lesser General Public License 2.0 or later (LGPL-2.0-or-later).</source>
        <translation>El Sol, la Luna y los planetas: ERFA, las rutinas SOFA de la UAI como biblioteca, bajo la licencia BSD de 3 cláusulas (BSD-3-Clause); libnova, bajo la GNU Lesser General Public License 2.0 o posterior (LGPL-2.0-or-later).</translation>
    </message>
    <message>
        <source>Qt 6, the toolkit, under the GNU Lesser General Public License 3 (LGPL-3.0-only).</source>
        <translation>Qt 6, el kit de herramientas gráficas, bajo la GNU Lesser General Public License 3 (LGPL-3.0-only).</translation>
    </message>
    <message>
        <source>Liberation Sans 2.1.5, the font, under the SIL Open Font License 1.1 (OFL-1.1).</source>
        <translation>Liberation Sans 2.1.5, la tipografía, bajo la SIL Open Font License 1.1 (OFL-1.1).</translation>
    </message>
</context>
<context>
    <name>DayOfSky</name>
    <message>
        <source>sunset %1</source>
        <translation>puesta del sol %1</translation>
    </message>
    <message>
        <source>dusk %1</source>
        <translation>anochecer %1</translation>
    </message>
    <message>
        <source>dawn %1</source>
        <translation>alba %1</translation>
    </message>
    <message>
        <source>sunrise %1</source>
        <translation>salida del sol %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>never rises</source>
        <translation>no sale</translation>
    </message>
    <message>
        <source>rises %1</source>
        <translation>sale %1</translation>
    </message>
    <message>
        <source>highest %1 at %2</source>
        <translation>más alto %1 a %2</translation>
    </message>
    <message>
        <source>sets %1</source>
        <translation>se pone %1</translation>
    </message>
    <message>
        <source>never sets</source>
        <translation>no se pone</translation>
    </message>
    <message>
        <source>today %1</source>
        <translation>hoy %1</translation>
    </message>
    <message>
        <source>tomorrow %1</source>
        <translation>mañana %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>new</source>
        <translation>luna nueva</translation>
    </message>
    <message>
        <source>full</source>
        <translation>luna llena</translation>
    </message>
    <message>
        <source>waxing crescent</source>
        <translation>creciente</translation>
    </message>
    <message>
        <source>waning crescent</source>
        <translation>menguante</translation>
    </message>
    <message>
        <source>first quarter</source>
        <translation>cuarto creciente</translation>
    </message>
    <message>
        <source>last quarter</source>
        <translation>cuarto menguante</translation>
    </message>
    <message>
        <source>waxing gibbous</source>
        <translation>gibosa creciente</translation>
    </message>
    <message>
        <source>waning gibbous</source>
        <translation>gibosa menguante</translation>
    </message>
    <message>
        <source>%1, %2% lit</source>
        <extracomment>The Moon&apos;s phase and lit fraction: &quot;waxing crescent, 23% lit&quot;.</extracomment>
        <translation>%1, iluminada al %2 %</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>NNE</source>
        <translation>NNE</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>NE</translation>
    </message>
    <message>
        <source>ENE</source>
        <translation>ENE</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>ESE</source>
        <translation>ESE</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>SE</translation>
    </message>
    <message>
        <source>SSE</source>
        <translation>SSE</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>SSW</source>
        <translation>SSO</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>WSW</source>
        <translation>OSO</translation>
    </message>
    <message>
        <source>W</source>
        <translation>O</translation>
    </message>
    <message>
        <source>WNW</source>
        <translation>ONO</translation>
    </message>
    <message>
        <source>NW</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>NNW</source>
        <translation>NNO</translation>
    </message>
</context>
<context>
    <name>DeepSky</name>
    <message>
        <source>open cluster</source>
        <translation>cúmulo abierto</translation>
    </message>
    <message>
        <source>globular cluster</source>
        <translation>cúmulo globular</translation>
    </message>
    <message>
        <source>nebula</source>
        <translation>nebulosa</translation>
    </message>
    <message>
        <source>planetary nebula</source>
        <translation>nebulosa planetaria</translation>
    </message>
    <message>
        <source>galaxy</source>
        <translation>galaxia</translation>
    </message>
    <message>
        <source>star group</source>
        <translation>grupo de estrellas</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <extracomment>An object&apos;s size, its long axis by its short one, in arcminutes: &quot;190′ × 60′&quot;.</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>the eye</source>
        <translation>a simple vista</translation>
    </message>
    <message>
        <source>binoculars</source>
        <translation>prismáticos</translation>
    </message>
    <message>
        <source>a telescope</source>
        <translation>telescopio</translation>
    </message>
    <message>
        <source>Deep-sky objects at least %1° high while it is dark (the Sun below −18°, or −12° where it gets no darker), by magnitude plus one for each air mass above the first at their highest: the eye to magnitude %2, binoculars to %3, a telescope beyond.</source>
        <translation>Objetos de cielo profundo a al menos %1° de altura mientras es de noche (el Sol por debajo de −18°, o −12° donde no oscurece más), por magnitud más uno por cada masa de aire por encima de la primera en su punto más alto: a simple vista hasta la magnitud %2, prismáticos hasta %3, más allá un telescopio.</translation>
    </message>
</context>
<context>
    <name>Failures</name>
    <message>
        <source>there is not enough memory</source>
        <translation>no hay memoria suficiente</translation>
    </message>
    <message>
        <source>That could not be done: %1. The window is as it was before.</source>
        <translation>No se pudo hacer: %1. La ventana sigue como estaba.</translation>
    </message>
</context>
<context>
    <name>Kit</name>
    <message>
        <source>d MMMM</source>
        <extracomment>The format of a day of the year in the kit&apos;s instructions (Qt&apos;s date format: &quot;d MMMM&quot; is &quot;29 March&quot;).</extracomment>
        <translation>d &apos;de&apos; MMMM</translation>
    </message>
    <message>
        <source>your place</source>
        <translation>su lugar</translation>
    </message>
    <message>
        <source>1. Print at actual size (no “fit to page”): the wheel&apos;s outer circle is 179.6 mm across.</source>
        <translation>1. Imprima a tamaño real (sin «ajustar a la página»): el círculo exterior del disco mide 179,6 mm.</translation>
    </message>
    <message>
        <source>2. Cut the wheel out along its outer circle. Glue it on thin card if you like.</source>
        <translation>2. Recorte el disco por su círculo exterior. Si quiere, péguelo en una cartulina fina.</translation>
    </message>
    <message>
        <source>3. Pierce both pivots (the crosses at the centres) for a paper fastener.</source>
        <translation>3. Perfore ambos ejes (las cruces en los centros) para un encuadernador.</translation>
    </message>
    <message>
        <source>4. The date ring marks local mean midnight at the start of each day.</source>
        <translation>4. El anillo de fechas marca la medianoche media local al comienzo de cada día.</translation>
    </message>
    <message>
        <source>1. Cut the holder out along its outer circle, then cut out the sky window along its outline, leaving
    the small disc round the pivot and the bridge that holds it (the window goes round them).</source>
        <translation>1. Recorte el soporte por su círculo exterior y luego la ventana del cielo por su contorno, dejando
    el pequeño disco alrededor del eje y el puente que lo sujeta (la ventana los rodea).</translation>
    </message>
    <message>
        <source>2. Lay the holder on the wheel, pivots on each other, and join them with a paper fastener.</source>
        <translation>2. Coloque el soporte sobre el disco, eje sobre eje, y únalos con un encuadernador.</translation>
    </message>
    <message>
        <source>3. Turn the wheel until the date stands against the hour on the holder&apos;s rim: the window shows the sky
    at that date and hour, held overhead with the letters toward the directions they name.</source>
        <translation>3. Gire el disco hasta que la fecha quede frente a la hora en el borde del soporte: la ventana muestra el cielo
    en esa fecha y hora, sostenido sobre la cabeza con las letras hacia las direcciones que indican.</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>hasta el %1</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>desde el %1</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>Quorvel planisphere: the star wheel (page 1 of 2)</source>
        <translation>Planisferio Quorvel: el disco de estrellas (página 1 de 2)</translation>
    </message>
    <message>
        <source>Quorvel planisphere: the holder (page 2 of 2)</source>
        <translation>Planisferio Quorvel: el soporte (página 2 de 2)</translation>
    </message>
    <message>
        <source>Quorvel planisphere for %1, %2</source>
        <translation>Planisferio Quorvel para %1, %2</translation>
    </message>
    <message>
        <source>The star wheel on the left, the holder on the right, at actual size.</source>
        <translation>El disco de estrellas a la izquierda, el soporte a la derecha, a tamaño real.</translation>
    </message>
    <message>
        <source>    The thick bar outside it is the stretch of the year on %1, with a line across the ring
    where the clocks change.</source>
        <extracomment>Each line break starts a printed line; a line too long for the page is broken again.</extracomment>
        <translation>    La barra gruesa exterior es el tramo del año en %1, con una línea a través del anillo
    donde cambian los relojes.</translation>
    </message>
    <message>
        <source>    %1 keeps %2 all through %3.</source>
        <translation>    %1 se mantiene en %2 durante todo %3.</translation>
    </message>
    <message>
        <source>4. The hours are the clocks of %1 (%2) at this longitude: they stand %3 min behind local mean time.</source>
        <translation>4. Las horas son las de los relojes de %1 (%2) en esta longitud: van %3 min por detrás de la hora media local.</translation>
    </message>
    <message>
        <source>4. The hours are the clocks of %1 (%2) at this longitude: they stand %3 min ahead of local mean time.</source>
        <translation>4. Las horas son las de los relojes de %1 (%2) en esta longitud: van %3 min por delante de la hora media local.</translation>
    </message>
    <message>
        <source>    On %1 (%2 %3, the bar round the wheel&apos;s dates) read the inner, slanted hours.</source>
        <translation>    En %1 (%2 %3, la barra alrededor de las fechas del disco) lea las horas interiores, inclinadas.</translation>
    </message>
    <message>
        <source>the file must be a .pdf or .svg file</source>
        <translation>el archivo debe ser un archivo .pdf o .svg</translation>
    </message>
    <message>
        <source>the file cannot be written: %1</source>
        <translation>no se puede escribir el archivo: %1</translation>
    </message>
</context>
<context>
    <name>KitPrinting</name>
    <message>
        <source>Quorvel planisphere</source>
        <translation>Planisferio Quorvel</translation>
    </message>
    <message>
        <source>export kit</source>
        <translation>exportar planisferio para imprimir</translation>
    </message>
    <message>
        <source>The kit is written to %1. Print it at actual size, with no “fit to page”.</source>
        <translation>El planisferio se ha escrito en %1. Imprímalo a tamaño real, sin «ajustar a la página».</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>%1 %2</source>
        <extracomment>A date after its short day name, &quot;So. 15.02.2026&quot;; Japanese and Chinese write the day after, in brackets.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>the picture cannot be made</source>
        <translation>no se puede crear la imagen</translation>
    </message>
    <message>
        <source>--screenshot %1: the file cannot be written: %2</source>
        <translation>--screenshot %1: no se puede escribir el archivo: %2</translation>
    </message>
    <message>
        <source>--screenshot FILE.png draws the window into a file and --list prints the stars without one</source>
        <translation>--screenshot FILE.png dibuja la ventana en un archivo y --list imprime las estrellas sin pantalla</translation>
    </message>
    <message>
        <source>the Wayland display %1</source>
        <translation>la pantalla Wayland %1</translation>
    </message>
    <message>
        <source>the X display %1</source>
        <translation>la pantalla X %1</translation>
    </message>
    <message>
        <source>the display</source>
        <translation>la pantalla</translation>
    </message>
    <message>
        <source>%1 cannot be reached; %2</source>
        <translation>%1 no está accesible; %2</translation>
    </message>
    <message>
        <source>the output could not be written: %1</source>
        <translation>no se pudo escribir la salida: %1</translation>
    </message>
    <message>
        <source>no display found (DISPLAY and WAYLAND_DISPLAY are unset); %1</source>
        <translation>no se encontró pantalla (DISPLAY y WAYLAND_DISPLAY no están definidas); %1</translation>
    </message>
</context>
<context>
    <name>MomentSky</name>
    <message>
        <source>rises next %1</source>
        <translation>próxima salida %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>magnitude %1</source>
        <translation>magnitud %1</translation>
    </message>
    <message>
        <source>day</source>
        <translation>día</translation>
    </message>
    <message>
        <source>civil twilight</source>
        <translation>crepúsculo civil</translation>
    </message>
    <message>
        <source>nautical twilight</source>
        <translation>crepúsculo náutico</translation>
    </message>
    <message>
        <source>astronomical twilight</source>
        <translation>crepúsculo astronómico</translation>
    </message>
    <message>
        <source>night</source>
        <translation>noche</translation>
    </message>
    <message>
        <source>alt %1°, az %2° %3</source>
        <translation>alt. %1°, az. %2° %3</translation>
    </message>
    <message>
        <source>below the horizon (%1)</source>
        <translation>bajo el horizonte (%1)</translation>
    </message>
</context>
<context>
    <name>PlaceSettings</name>
    <message>
        <source>a latitude from -90 to 90 degrees (negative south), or with N or S, such as 33.9S</source>
        <translation>una latitud de -90 a 90 grados (negativa al sur), o con N o S, como 33.9S</translation>
    </message>
    <message>
        <source>a longitude from -180 to 180 degrees (negative west), or with E or W, such as 151.2E</source>
        <translation>una longitud de -180 a 180 grados (negativa al oeste), o con E o W, como 151.2E</translation>
    </message>
    <message>
        <source>one of %1 places by a name (Munich, München), with its state or country after a comma (Portland, Maine; Sydney, Canada or Sydney, CA), a time zone (Europe/Lisbon), or a latitude and longitude (51.5, -0.12)</source>
        <translation>uno de los %1 lugares por su nombre (Munich, München), con su estado o país tras una coma (Portland, Maine; Sydney, Canada o Sydney, CA), una zona horaria (Europe/Lisbon), o una latitud y longitud (51.5, -0.12)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>the kept place cannot be read: %1 is not a latitude from -90 to 90 degrees; the default place is shown, and the kept one is left as it is</source>
        <translation>no se puede leer el lugar guardado: %1 no es una latitud de -90 a 90 grados; se muestra el lugar predeterminado y el guardado se deja como está</translation>
    </message>
    <message>
        <source>the kept longitude cannot be read: %1 is not a longitude from -180 to 180 degrees; the place is shown at %2 degrees</source>
        <translation>no se puede leer la longitud guardada: %1 no es una longitud de -180 a 180 grados; el lugar se muestra a %2 grados</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which is not a regular file</source>
        <translation>%1 es un enlace a %2, que no es un archivo normal</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>no se pudo escribir %1</translation>
    </message>
</context>
<context>
    <name>SkyState</name>
    <message>
        <source>sidereal time %1:%2</source>
        <translation>tiempo sidéreo %1:%2</translation>
    </message>
    <message>
        <source>The sky at %1, %2 (Sky → date and time… sets an instant)</source>
        <translation>El cielo en %1, %2 (Cielo → fecha y hora… fija un momento)</translation>
    </message>
    <message>
        <source>The sky of %1 at %2, %3</source>
        <translation>El cielo del %1 en %2, %3</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The read-back, how dark it is, and the night&apos;s times: &quot;…; night (sunset 17:24, dusk 19:15, …)&quot;.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1; %2 (%3)</source>
        <translation>%1; %2 (%3)</translation>
    </message>
</context>
<context>
    <name>SkyWords</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A constellation&apos;s name in the language, its Latin name beside: &quot;Großer Bär (Ursa Major)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>A star that has no designation, in its constellation: &quot;HIP 4242 in Orion&quot;.</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>magnitude %1</source>
        <translation>magnitud %1</translation>
    </message>
    <message>
        <source>%1 (constellation)</source>
        <translation>constelación %1</translation>
    </message>
    <message>
        <source>alt %1, az %2 %3</source>
        <extracomment>Where a star stands: its altitude, its azimuth and the compass point of it.</extracomment>
        <translation>alt. %1, az. %2 %3</translation>
    </message>
    <message>
        <source>below the horizon (%1)</source>
        <translation>bajo el horizonte (%1)</translation>
    </message>
</context>
<context>
    <name>TDateTimeDialog</name>
    <message>
        <source>date and time</source>
        <translation>fecha y hora</translation>
    </message>
    <message>
        <source>&amp;now</source>
        <translation>a&amp;hora</translation>
    </message>
    <message>
        <source>&amp;date</source>
        <translation>&amp;fecha</translation>
    </message>
    <message>
        <source>&amp;time</source>
        <translation>&amp;hora</translation>
    </message>
    <message>
        <source>time &amp;zone</source>
        <translation>&amp;zona horaria</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2; or choose one of the list.</source>
        <translation>&quot;%1&quot;: %2; o elige una de la lista.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2.</source>
        <translation>&quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 happens twice in %2. Which one?</source>
        <translation>%1 ocurre dos veces en %2. ¿Cuál?</translation>
    </message>
    <message>
        <source>the first, %1</source>
        <translation>la primera, %1</translation>
    </message>
    <message>
        <source>the second, %1</source>
        <translation>la segunda, %1</translation>
    </message>
    <message>
        <source>time zone</source>
        <translation>zona horaria</translation>
    </message>
    <message>
        <source>time zones</source>
        <translation>zonas horarias</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>move 1 degree at a time</source>
        <translation>girar 1 grado</translation>
    </message>
    <message>
        <source>File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>close</source>
        <translation>salir</translation>
    </message>
    <message>
        <source>&amp;print…</source>
        <translation>im&amp;primir…</translation>
    </message>
    <message>
        <source>&amp;export kit…</source>
        <translation>&amp;exportar planisferio…</translation>
    </message>
    <message>
        <source>&amp;Sky</source>
        <translation>&amp;Cielo</translation>
    </message>
    <message>
        <source>&amp;place…</source>
        <translation>&amp;lugar…</translation>
    </message>
    <message>
        <source>&amp;date and time…</source>
        <translation>&amp;fecha y hora…</translation>
    </message>
    <message>
        <source>&amp;now</source>
        <translation>a&amp;hora</translation>
    </message>
    <message>
        <source>&amp;follow the clock</source>
        <translation>seguir el &amp;reloj</translation>
    </message>
    <message>
        <source>&amp;what is up…</source>
        <translation>&amp;qué se ve…</translation>
    </message>
    <message>
        <source>night &amp;colours</source>
        <translation>colores &amp;nocturnos</translation>
    </message>
    <message>
        <source>&amp;tonight…</source>
        <translation>es&amp;ta noche…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>about</source>
        <translation>acerca de</translation>
    </message>
    <message>
        <source>&amp;language</source>
        <translation>&amp;idioma</translation>
    </message>
    <message>
        <source>the system&apos;s</source>
        <translation>el del sistema</translation>
    </message>
    <message>
        <source>Quorvel will speak %1 from its next start.</source>
        <translation>Quorvel hablará %1 a partir del próximo inicio.</translation>
    </message>
    <message>
        <source>by the Quorvel team</source>
        <translation>por el equipo de Quorvel</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>The window shows your choice, but it could not be kept for the next start: %1.</source>
        <translation>La ventana muestra su elección, pero no se pudo guardar para el próximo inicio: %1.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>%1 (c) 2026 The Quorvel team</source>
        <translation>%1 (c) 2026 el equipo de Quorvel</translation>
    </message>
    <message>
        <source>alt %1°, az %2° %3</source>
        <translation>alt. %1°, az. %2° %3</translation>
    </message>
    <message>
        <source>magnitude %1</source>
        <translation>magnitud %1</translation>
    </message>
    <message>
        <source>below the horizon (%1)</source>
        <translation>bajo el horizonte (%1)</translation>
    </message>
    <message>
        <source>star</source>
        <translation>estrella</translation>
    </message>
    <message>
        <source>moon</source>
        <translation>luna</translation>
    </message>
    <message>
        <source>planet</source>
        <translation>planeta</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>W</source>
        <translation>O</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>deep s&amp;ky</source>
        <translation>cielo &amp;profundo</translation>
    </message>
    <message>
        <source>zoom &amp;in</source>
        <translation>a&amp;mpliar</translation>
    </message>
    <message>
        <source>zoom &amp;out</source>
        <translation>re&amp;ducir</translation>
    </message>
    <message>
        <source>&amp;actual size</source>
        <translation>tamaño &amp;real</translation>
    </message>
    <message>
        <source>&amp;credits and licences…</source>
        <translation>&amp;créditos y licencias…</translation>
    </message>
    <message>
        <source>sky chart</source>
        <translation>carta celeste</translation>
    </message>
    <message>
        <source>turns the chart one degree: four minutes later, or a day earlier at the same hour</source>
        <translation>gira la carta un grado: cuatro minutos más tarde, o un día antes a la misma hora</translation>
    </message>
    <message>
        <source>turn of the chart</source>
        <translation>giro de la carta</translation>
    </message>
    <message>
        <source>sky window</source>
        <translation>ventana del cielo</translation>
    </message>
    <message>
        <source>ring of the chosen star</source>
        <translation>anillo de la estrella elegida</translation>
    </message>
    <message>
        <source>the Sun, the Moon and the planets</source>
        <translation>el Sol, la Luna y los planetas</translation>
    </message>
    <message>
        <source>the chart in small</source>
        <translation>la carta en pequeño</translation>
    </message>
    <message>
        <source>menu bar</source>
        <translation>barra de menús</translation>
    </message>
    <message>
        <source>language</source>
        <extracomment>The Sky menu&apos;s submenu, as a screen reader names it.</extracomment>
        <translation>idioma</translation>
    </message>
    <message>
        <source>credits and licences</source>
        <translation>créditos y licencias</translation>
    </message>
</context>
<context>
    <name>TPlaceDialog</name>
    <message>
        <source>place</source>
        <translation>lugar</translation>
    </message>
    <message>
        <source>a city, town or time zone; Enter takes the first match</source>
        <translation>una ciudad, pueblo o zona horaria; Intro toma la primera coincidencia</translation>
    </message>
    <message>
        <source>search a city, town or time zone</source>
        <translation>buscar una ciudad, pueblo o zona horaria</translation>
    </message>
    <message>
        <source>&amp;search:</source>
        <translation>&amp;buscar:</translation>
    </message>
    <message>
        <source>cities</source>
        <translation>ciudades</translation>
    </message>
    <message>
        <source>&amp;cities:</source>
        <translation>&amp;ciudades:</translation>
    </message>
    <message>
        <source>l&amp;atitude (degrees, north positive)</source>
        <translation>l&amp;atitud (grados, norte positivo)</translation>
    </message>
    <message>
        <source>l&amp;ongitude (degrees, east positive)</source>
        <translation>l&amp;ongitud (grados, este positivo)</translation>
    </message>
    <message>
        <source>&amp;default place</source>
        <translation>lugar pre&amp;determinado</translation>
    </message>
    <message>
        <source>not a place yet</source>
        <translation>todavía no es un lugar</translation>
    </message>
    <message>
        <source>No city, town or time zone matches &quot;%1&quot;: type %2.</source>
        <translation>Ninguna ciudad, pueblo o zona horaria coincide con &quot;%1&quot;: escriba %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not %2.</source>
        <translation>&quot;%1&quot; no es %2.</translation>
    </message>
    <message>
        <source>No city, town or time zone matches &quot;%1&quot;: did you mean %2? Else type %3.</source>
        <translation>Ninguna ciudad, pueblo o zona horaria coincide con &quot;%1&quot;: ¿quiso decir %2? Si no, escriba %3.</translation>
    </message>
</context>
<context>
    <name>TSkyList</name>
    <message>
        <source>what is up</source>
        <translation>qué se ve</translation>
    </message>
    <message>
        <source>&amp;filter:</source>
        <translation>&amp;filtro:</translation>
    </message>
    <message>
        <source>filter the list by name or constellation</source>
        <translation>filtrar la lista por nombre o constelación</translation>
    </message>
    <message>
        <source>stars and constellations above the horizon</source>
        <translation>estrellas y constelaciones sobre el horizonte</translation>
    </message>
    <message>
        <source>clear the filter</source>
        <translation>borrar el filtro</translation>
    </message>
</context>
<context>
    <name>TSkyListModel</name>
    <message>
        <source>%1 (constellation)</source>
        <translation>constelación %1</translation>
    </message>
    <message>
        <source>hip</source>
        <translation>HIP</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>magnitude</source>
        <translation>magnitud</translation>
    </message>
    <message>
        <source>altitude</source>
        <translation>altura</translation>
    </message>
    <message>
        <source>azimuth</source>
        <translation>azimut</translation>
    </message>
</context>
<context>
    <name>TTonight</name>
    <message>
        <source>tonight</source>
        <translation>esta noche</translation>
    </message>
    <message>
        <source>The night of %1 to %2 at %3; times on the clocks of %4 (%5)</source>
        <translation>La noche del %1 al %2 en %3; horas de los relojes de %4 (%5)</translation>
    </message>
    <message>
        <source>the Sun and the twilights</source>
        <translation>el Sol y los crepúsculos</translation>
    </message>
    <message>
        <source>evening</source>
        <translation>tarde</translation>
    </message>
    <message>
        <source>morning</source>
        <translation>mañana</translation>
    </message>
    <message>
        <source>sunset, sunrise</source>
        <translation>puesta, salida del sol</translation>
    </message>
    <message>
        <source>civil twilight ends, begins</source>
        <translation>fin, inicio del crepúsculo civil</translation>
    </message>
    <message>
        <source>nautical twilight</source>
        <translation>crepúsculo náutico</translation>
    </message>
    <message>
        <source>astronomical twilight</source>
        <translation>crepúsculo astronómico</translation>
    </message>
    <message>
        <source>not that dark</source>
        <translation>no tan oscuro</translation>
    </message>
    <message>
        <source>dark all night</source>
        <translation>oscuro toda la noche</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>the Moon and the planets tonight</source>
        <translation>la Luna y los planetas esta noche</translation>
    </message>
    <message>
        <source>rises</source>
        <translation>salida</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>culminación</translation>
    </message>
    <message>
        <source>sets</source>
        <translation>puesta</translation>
    </message>
    <message>
        <source>after dark</source>
        <translation>de noche</translation>
    </message>
    <message>
        <source>never rises</source>
        <translation>no sale</translation>
    </message>
    <message>
        <source>never sets</source>
        <translation>no se pone</translation>
    </message>
    <message>
        <source>%1 at %2°</source>
        <translation>%1 a %2°</translation>
    </message>
    <message>
        <source>visible %1–%2</source>
        <translation>visible %1–%2</translation>
    </message>
    <message>
        <source>not up after dark</source>
        <translation>no está de noche</translation>
    </message>
    <message>
        <source>Rising, culmination and setting from noon to noon.</source>
        <translation>Salida, culminación y puesta de mediodía a mediodía.</translation>
    </message>
    <message>
        <source>Dark enough for the planets (the Sun below −12°) from %1 to %2.</source>
        <translation>Suficientemente oscuro para los planetas (el Sol bajo −12°) de %1 a %2.</translation>
    </message>
    <message>
        <source>The Sun stays above −12°: no dark night.</source>
        <translation>El Sol se queda sobre −12°: no hay noche oscura.</translation>
    </message>
    <message>
        <source>the best deep-sky objects tonight</source>
        <translation>los mejores objetos de cielo profundo esta noche</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>tipo</translation>
    </message>
    <message>
        <source>magnitude</source>
        <translation>magnitud</translation>
    </message>
    <message>
        <source>highest in the dark</source>
        <translation>más alto de noche</translation>
    </message>
    <message>
        <source>for</source>
        <translation>para</translation>
    </message>
    <message>
        <source>No dark night for the deep sky.</source>
        <translation>No hay noche oscura para el cielo profundo.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>the Sun does not set</source>
        <translation>el Sol no se pone</translation>
    </message>
    <message>
        <source>the Sun does not rise</source>
        <translation>el Sol no sale</translation>
    </message>
    <message>
        <source>in binoculars %1–%2</source>
        <translation>con prismáticos %1–%2</translation>
    </message>
    <message>
        <source>in a telescope %1–%2</source>
        <translation>con telescopio %1–%2</translation>
    </message>
    <message>
        <source>After dark: at least %1° above the horizon while the Sun is more than 12° below it; visible to the eye at magnitude %2 or brighter, in binoculars to %3 (Uranus), else in a telescope (Neptune).</source>
        <translation>De noche: al menos %1° sobre el horizonte mientras el Sol está más de 12° por debajo; visible a simple vista hasta la magnitud %2, con prismáticos hasta %3 (Urano), si no con telescopio (Neptuno).</translation>
    </message>
</context>
<context>
    <name>ZoneNames</name>
    <message>
        <source>keeps summer time (%1)</source>
        <translation>tiene horario de verano (%1)</translation>
    </message>
    <message>
        <source>, and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>keeps no summer time (%1)</source>
        <translation>no tiene horario de verano (%1)</translation>
    </message>
    <message>
        <source>%1 names the clocks of more than one offset: %2; give the zone meant</source>
        <translation>%1 nombra relojes de más de un desfase: %2; indica la zona que quieres</translation>
    </message>
    <message>
        <source>%1: taken as %2, which %3</source>
        <translation>%1: tomado como %2, que %3</translation>
    </message>
    <message>
        <source>%1: the time zone of %1, %2</source>
        <translation>%1: la zona horaria de %1, %2</translation>
    </message>
    <message>
        <source>%1 has %2 time zones, such as %3; give one of them, or a city</source>
        <translation>%1 tiene %2 zonas horarias, como %3; indica una de ellas, o una ciudad</translation>
    </message>
    <message>
        <source>give an IANA name such as Europe/Berlin, a city such as Berlin, or an offset from UTC such as UTC+3 or UTC-05:30</source>
        <translation>indique un nombre IANA como Europe/Berlin, una ciudad como Berlin o una diferencia con UTC como UTC+3 o UTC-05:30</translation>
    </message>
    <message>
        <source>not a time zone of the system&apos;s database: %1</source>
        <translation>no es una zona horaria de la base de datos del sistema: %1</translation>
    </message>
    <message>
        <source>no time zone given: %1</source>
        <translation>no se indicó ninguna zona horaria: %1</translation>
    </message>
    <message>
        <source>%1: the time zone of %2, %3</source>
        <translation>%1: la zona horaria de %2, %3</translation>
    </message>
    <message>
        <source>%1 is %2 (the database&apos;s Etc/GMT names count hours west of Greenwich)</source>
        <translation>%1 es %2 (los nombres Etc/GMT de la base de datos cuentan las horas al oeste de Greenwich)</translation>
    </message>
    <message>
        <source>%1: taken as %2</source>
        <translation>%1: tomado como %2</translation>
    </message>
</context>
</TS>
