<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ChartAccessible</name>
    <message>
        <source>overhead</source>
        <translation>presque au zénith</translation>
    </message>
    <message>
        <source>in the north</source>
        <translation>au nord</translation>
    </message>
    <message>
        <source>in the north-east</source>
        <translation>au nord-est</translation>
    </message>
    <message>
        <source>in the east</source>
        <translation>à l’est</translation>
    </message>
    <message>
        <source>in the south-east</source>
        <translation>au sud-est</translation>
    </message>
    <message>
        <source>in the south</source>
        <translation>au sud</translation>
    </message>
    <message>
        <source>in the south-west</source>
        <translation>au sud-ouest</translation>
    </message>
    <message>
        <source>in the west</source>
        <translation>à l’ouest</translation>
    </message>
    <message>
        <source>in the north-west</source>
        <translation>au nord-ouest</translation>
    </message>
    <message>
        <source>low %1</source>
        <extracomment>How high a star or planet stands, then where: &quot;low in the south-east&quot;.</extracomment>
        <translation>bas %1</translation>
    </message>
    <message>
        <source>halfway up %1</source>
        <translation>à mi-hauteur %1</translation>
    </message>
    <message>
        <source>high %1</source>
        <translation>haut %1</translation>
    </message>
    <message>
        <source>d MMMM</source>
        <extracomment>The day and month a screen reader says for a turn of the chart, as a date format (&quot;15 February&quot;).</extracomment>
        <translation>d MMMM</translation>
    </message>
    <message>
        <source>%1, 9 PM</source>
        <extracomment>The date against the chart&apos;s 9PM mark: &quot;15 February, 9 PM&quot;.</extracomment>
        <translation>%1, 21 h</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>The date and hour, then the place chosen: &quot;15 February, 9 PM at Berlin&quot;.</extracomment>
        <translation>%1 à %2</translation>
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
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 does not exist in %2: the clocks jump ahead %3, from %4 to %5 that day; choose %6 or earlier, or %5 or later</source>
        <translation>%1 n’existe pas dans %2 : les horloges avancent de %3 ce jour-là, de %4 à %5 ; choisissez %6 ou avant, ou %5 ou après</translation>
    </message>
    <message>
        <source>%1 does not exist in %2: the clocks jump ahead %3, from %4 to %5; choose %6 or earlier, or %5 or later</source>
        <translation>%1 n’existe pas dans %2 : les horloges avancent de %3, de %4 à %5 ; choisissez %6 ou avant, ou %5 ou après</translation>
    </message>
    <message>
        <source>%1 happens twice in %2: first at %3 (%4 UTC), then at %5 (%6 UTC); give the time in UTC to choose one</source>
        <translation>%1 arrive deux fois dans %2 : d’abord à %3 (%4 UTC), puis à %5 (%6 UTC) ; donnez l’heure en UTC pour choisir</translation>
    </message>
    <message>
        <source>%1 does not exist: years run from 0001 to 9999</source>
        <translation>%1 n’existe pas : les années vont de 0001 à 9999</translation>
    </message>
    <message>
        <source>%1 does not exist: months run from 01 to 12</source>
        <translation>%1 n’existe pas : les mois vont de 01 à 12</translation>
    </message>
    <message>
        <source>%1 does not exist: %2 %3 has %4 days</source>
        <translation>%1 n’existe pas : %2 %3 compte %4 jours</translation>
    </message>
    <message>
        <source>%1 is not a time of day: times run from 00:00 to 23:59</source>
        <translation>%1 n’est pas une heure : les heures vont de 00:00 à 23:59</translation>
    </message>
    <message>
        <source>expected a date and time as &quot;YYYY-MM-DD HH:MM&quot; (or with T between them), such as &quot;2026-12-24 21:00&quot;</source>
        <translation>attendu : une date et une heure sous la forme « AAAA-MM-JJ HH:MM » (ou avec un T entre les deux), par exemple « 2026-12-24 21:00 »</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A planisphere: a turning star chart for any date, hour and latitude.</source>
        <translation>Un planisphère : une carte du ciel tournante pour toute date, toute heure et toute latitude.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Affiche cette aide et termine.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Affiche la version et termine.</translation>
    </message>
    <message>
        <source>The latitude in degrees, negative south, or with N or S (33.9S).</source>
        <translation>La latitude en degrés, négative au sud, ou avec N ou S (33.9S).</translation>
    </message>
    <message>
        <source>The longitude in degrees, negative west, or with E or W (151.2E).</source>
        <translation>La longitude en degrés, négative à l’ouest, ou avec E ou W (151.2E).</translation>
    </message>
    <message>
        <source>A city or town, the largest of that name, or with its country to tell namesakes apart (&quot;Sydney, Canada&quot; or &quot;Sydney, CA&quot;), or a time zone (Europe/Lisbon): its latitude, longitude and zone. Case and accents do not matter (Zurich, tromso).</source>
        <translation>Une ville ou un bourg, le plus grand de ce nom, ou avec son pays pour distinguer les homonymes (&quot;Sydney, Canada&quot; ou &quot;Sydney, CA&quot;), ou un fuseau horaire (Europe/Lisbon) : sa latitude, sa longitude et son fuseau. Majuscules et accents n’importent pas (Zurich, tromso).</translation>
    </message>
    <message>
        <source>Draws the window as it shows once the title panel has gone into a PNG file, shows nothing and ends.</source>
        <translation>Dessine la fenêtre telle qu’elle apparaît une fois le panneau de titre disparu dans un fichier PNG, n’affiche rien et termine.</translation>
    </message>
    <message>
        <source>The time zone times are read and told in: an IANA name of the system&apos;s database (Europe/Berlin), a city (Berlin: its zone) or an offset from UTC, east positive (UTC+3, UTC-05:30). Without it the place&apos;s zone, else the system&apos;s. Given with no place, the chart&apos;s longitude is that of the zone&apos;s reference city in the zone table (Europe/Berlin: Berlin, 13.37 E), else the zone&apos;s standard offset at 15 degrees an hour.</source>
        <translation>Le fuseau horaire dans lequel les heures sont lues et données : un nom IANA de la base du système (Europe/Berlin), une ville (Berlin : son fuseau) ou un décalage par rapport à UTC, positif à l’est (UTC+3, UTC-05:30). Sans lui, le fuseau du lieu, sinon celui du système. Donné sans lieu, la longitude de la carte est celle de la ville de référence du fuseau dans la table des fuseaux (Europe/Berlin : Berlin, 13.37 E), sinon le décalage standard du fuseau à 15 degrés par heure.</translation>
    </message>
    <message>
        <source>The language of the window, the kit and the messages for this run: %1 (without it, the one chosen in the Sky menu, else the system&apos;s).</source>
        <translation>La langue de la fenêtre, du planisphère à imprimer et des messages pour cette exécution : %1 (sans elle, celle choisie dans le menu Ciel, sinon celle du système).</translation>
    </message>
    <message>
        <source>%1: the program takes no file or other argument (see --help)</source>
        <translation>%1 : le programme ne prend ni fichier ni autre argument (voir --help)</translation>
    </message>
    <message>
        <source>--place %1: no such city or time zone; expected %2</source>
        <translation>--place %1 : ville ou fuseau horaire inconnu ; attendu : %2</translation>
    </message>
    <message>
        <source>--%1 %2: expected %3</source>
        <translation>--%1 %2 : attendu : %3</translation>
    </message>
    <message>
        <source>--zone %1: %2</source>
        <translation>--zone %1 : %2</translation>
    </message>
    <message>
        <source>--language %1: expected one of %2</source>
        <translation>--language %1 : attendu l’une de %2</translation>
    </message>
    <message>
        <source>--paper %1: the paper is for --kit, which is not given</source>
        <translation>--paper %1 : le papier sert à --kit, qui n’est pas donné</translation>
    </message>
    <message>
        <source>--paper %1: expected a4 or letter</source>
        <translation>--paper %1 : attendu a4 ou letter</translation>
    </message>
    <message>
        <source>%1 %2: the file must be a .%3 file</source>
        <translation>%1 %2 : le fichier doit être un fichier .%3</translation>
    </message>
    <message>
        <source>%1 %2: %3 is not a folder that can be written to</source>
        <translation>%1 %2 : %3 n’est pas un dossier où l’on peut écrire</translation>
    </message>
    <message>
        <source>%1 %2: the file exists and cannot be written</source>
        <translation>%1 %2 : le fichier existe et ne peut pas être écrit</translation>
    </message>
    <message>
        <source>; did you mean %1?</source>
        <translation> ; vouliez-vous dire %1 ?</translation>
    </message>
    <message>
        <source>\x%1</source>
        <translation>\x%1</translation>
    </message>
    <message>
        <source>Shows the sky of this civil date and time in the zone: &quot;YYYY-MM-DD HH:MM&quot;, years 0001 to 9999. Outside 1900 to 2100 the places and times are less certain than stated (a model of the Earth&apos;s rotation), and a line on standard error says so.</source>
        <translation>Montre le ciel à cette date et heure civiles dans le fuseau : « AAAA-MM-JJ HH:MM », années 0001 à 9999. Hors de 1900 à 2100, positions et heures sont moins sûres qu’indiqué (un modèle de la rotation de la Terre), et une ligne sur la sortie d’erreur le dit.</translation>
    </message>
    <message>
        <source>Shows the sky of the present moment.</source>
        <translation>Montre le ciel de l’instant présent.</translation>
    </message>
    <message>
        <source>Prints the stars of magnitude 4.5 or brighter above the horizon at the place and moment (--at or --now; now without either), brightest first, as tab-separated lines under a header, and ends. Lines starting with # before it say the place, zone and moment used.</source>
        <translation>Affiche les étoiles de magnitude 4,5 ou plus brillantes au-dessus de l’horizon au lieu et à l’instant donnés (--at ou --now ; maintenant sans l’un ni l’autre), les plus brillantes d’abord, en lignes séparées par des tabulations sous un en-tête, puis se termine. Les lignes commençant par # qui le précèdent indiquent le lieu, le fuseau et l’instant utilisés.</translation>
    </message>
    <message>
        <source>Prints where the Sun, the Moon and the planets stand at the place and moment (--at or --now; now without either), their magnitudes and when they rise, culminate and set that day, and the day&apos;s twilights, and ends. Rise and set say &quot;up&quot; or &quot;down&quot; on a day the body (or, for a twilight, the Sun) stays above or below all day, &quot;-&quot; when it does not cross then; lines starting with # say the place, zone and moment used.</source>
        <translation>Affiche où se trouvent le Soleil, la Lune et les planètes au lieu et à l’instant donnés (--at ou --now ; maintenant sans l’un ni l’autre), leurs magnitudes, quand ils se lèvent, culminent et se couchent ce jour-là, et les crépuscules du jour, puis se termine. Lever et coucher indiquent « up » ou « down » un jour où l’astre (ou, pour un crépuscule, le Soleil) reste au-dessus ou au-dessous toute la journée, « - » quand il ne franchit pas l’horizon à ce moment ; les lignes commençant par # indiquent le lieu, le fuseau et l’instant utilisés.</translation>
    </message>
    <message>
        <source>Shows the window and every window it opens in night colours, red on black, for this run.</source>
        <translation>Montre la fenêtre et toutes celles qu’elle ouvre en couleurs de nuit, rouge sur noir, pour cette exécution.</translation>
    </message>
    <message>
        <source>Writes the printed planisphere, its star wheel and holder for the place and the year of the moment on the zone&apos;s clocks, into a PDF or SVG file, shows nothing and ends; lines starting with # on standard output say the place, zone, moment and year used.</source>
        <translation>Écrit la carte du ciel à monter, son disque d’étoiles et son support, pour le lieu et l’année de l’instant selon l’heure du fuseau, dans un fichier PDF ou SVG, n’affiche rien et se termine ; des lignes commençant par # sur la sortie standard indiquent le lieu, le fuseau, l’instant et l’année utilisés.</translation>
    </message>
    <message>
        <source>The kit&apos;s paper: a4 or letter (without it, the locale&apos;s).</source>
        <translation>Le papier du kit : a4 ou letter (sans cela, celui des paramètres régionaux).</translation>
    </message>
    <message>
        <source>Prints the Messier and bright deep-sky objects above the horizon at the place and moment (--at or --now; now without either), brightest first, and ends.</source>
        <translation>Affiche les objets de Messier et les objets du ciel profond brillants au-dessus de l’horizon au lieu et à l’instant donnés (--at ou --now ; maintenant sans l’un ni l’autre), les plus brillants d’abord, puis se termine.</translation>
    </message>
    <message>
        <source>Shows the Milky Way and the clusters, nebulae and galaxies on the chart, for this run.</source>
        <translation>Montre la Voie lactée et les amas, nébuleuses et galaxies sur la carte, pour cette exécution.</translation>
    </message>
    <message>
        <source>Leaves the Milky Way and the clusters, nebulae and galaxies off the kit&apos;s star wheel.</source>
        <translation>Omet la Voie lactée et les amas, nébuleuses et galaxies sur le disque d’étoiles du kit.</translation>
    </message>
    <message>
        <source> or .</source>
        <extracomment>Between two kinds of file: &quot;.pdf or .svg&quot;.</extracomment>
        <translation> ou .</translation>
    </message>
    <message>
        <source> (see --help)</source>
        <translation> (voir --help)</translation>
    </message>
    <message>
        <source>--no-deep-sky: it leaves the deep sky off the kit, and --kit is not given</source>
        <translation>--no-deep-sky : omet le ciel profond du kit, et --kit n’est pas donné</translation>
    </message>
    <message>
        <source>--%1 and --%2: %3</source>
        <translation>--%1 et --%2 : %3</translation>
    </message>
    <message>
        <source>give one moment, not both</source>
        <translation>donnez un seul instant, pas les deux</translation>
    </message>
    <message>
        <source>--almanac prints the Sun, the Moon and the planets and shows no window; give one</source>
        <translation>--almanac imprime le Soleil, la Lune et les planètes et n’affiche pas de fenêtre ; donnez-en un seul</translation>
    </message>
    <message>
        <source>--kit writes the kit in print colours and shows no window; give one</source>
        <translation>--kit écrit le planisphère en couleurs d’impression et n’affiche pas de fenêtre ; donnez-en un seul</translation>
    </message>
    <message>
        <source>--list-deep-sky prints the deep-sky objects and shows no window; give one</source>
        <translation>--list-deep-sky imprime les objets du ciel profond et n’affiche pas de fenêtre ; donnez-en un seul</translation>
    </message>
    <message>
        <source>--list prints the stars and shows no window; give one</source>
        <translation>--list imprime les étoiles et n’affiche pas de fenêtre ; donnez-en un seul</translation>
    </message>
    <message>
        <source>A country whose zones keep one clock (India) or an abbreviation used at one offset (EST: America/New_York, with its summer time) is taken as that zone, as standard error says; one of several clocks or offsets (IST) is refused with the zones meant.</source>
        <translation>Un pays dont les fuseaux suivent une seule heure (India) ou une abréviation d’un seul décalage (EST : America/New_York, avec son heure d’été) est pris pour ce fuseau, comme le dit la sortie d’erreur ; un pays ou une abréviation de plusieurs heures ou décalages (IST) est refusé avec les fuseaux possibles.</translation>
    </message>
</context>
<context>
    <name>Credits</name>
    <message>
        <source>Places: GeoNames geographical database, www.geonames.org, under the Creative Commons Attribution 4.0 licence (CC BY 4.0).</source>
        <translation>Lieux : base de données géographique GeoNames, www.geonames.org, sous licence Creative Commons Attribution 4.0 (CC BY 4.0).</translation>
    </message>
    <message>
        <source>Stars: XHIP, An Extended Hipparcos Compilation (Anderson &amp; Francis 2012), as packaged with the constellation figures, names and boundaries in the data of d3-celestial 0.7.35, © 2015 Olaf Frohn, under the BSD 3-Clause licence (BSD-3-Clause).</source>
        <translation>Étoiles : XHIP, An Extended Hipparcos Compilation (Anderson &amp; Francis 2012), telle que fournie avec les figures, les noms et les limites des constellations dans les données de d3-celestial 0.7.35, © 2015 Olaf Frohn, sous licence BSD à 3 clauses (BSD-3-Clause).</translation>
    </message>
    <message>
        <source>The Sun, Moon and planets: ERFA, the IAU&apos;s SOFA routines as a library, under the BSD 3-Clause licence (BSD-3-Clause); libnova, under the GNU Lesser General Public License 2.0 or later (LGPL-2.0-or-later).</source>
        <translation>Le Soleil, la Lune et les planètes : ERFA, les routines SOFA de l’UAI sous forme de bibliothèque, sous licence BSD à 3 clauses (BSD-3-Clause) ; libnova, sous GNU Lesser General Public License 2.0 ou ultérieure (LGPL-2.0-or-later).</translation>
    </message>
    <message>
        <source>Qt 6, the toolkit, under the GNU Lesser General Public License 3 (LGPL-3.0-only).</source>
        <translation>Qt 6, la boîte à outils graphique, sous GNU Lesser General Public License 3 (LGPL-3.0-only).</translation>
    </message>
    <message>
        <source>Liberation Sans 2.1.5, the font, under the SIL Open Font License 1.1 (OFL-1.1).</source>
        <translation>Liberation Sans 2.1.5, la police, sous SIL Open Font License 1.1 (OFL-1.1).</translation>
    </message>
</context>
<context>
    <name>DayOfSky</name>
    <message>
        <source>sunset %1</source>
        <translation>coucher du soleil %1</translation>
    </message>
    <message>
        <source>dusk %1</source>
        <translation>fin du crépuscule %1</translation>
    </message>
    <message>
        <source>dawn %1</source>
        <translation>début de l’aube %1</translation>
    </message>
    <message>
        <source>sunrise %1</source>
        <translation>lever du soleil %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>never rises</source>
        <translation>ne se lève pas</translation>
    </message>
    <message>
        <source>rises %1</source>
        <translation>se lève %1</translation>
    </message>
    <message>
        <source>highest %1 at %2</source>
        <translation>au plus haut %1 à %2</translation>
    </message>
    <message>
        <source>sets %1</source>
        <translation>se couche %1</translation>
    </message>
    <message>
        <source>never sets</source>
        <translation>ne se couche pas</translation>
    </message>
    <message>
        <source>today %1</source>
        <translation>aujourd’hui %1</translation>
    </message>
    <message>
        <source>tomorrow %1</source>
        <translation>demain %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nouvelle lune</translation>
    </message>
    <message>
        <source>full</source>
        <translation>pleine lune</translation>
    </message>
    <message>
        <source>waxing crescent</source>
        <translation>premier croissant</translation>
    </message>
    <message>
        <source>waning crescent</source>
        <translation>dernier croissant</translation>
    </message>
    <message>
        <source>first quarter</source>
        <translation>premier quartier</translation>
    </message>
    <message>
        <source>last quarter</source>
        <translation>dernier quartier</translation>
    </message>
    <message>
        <source>waxing gibbous</source>
        <translation>gibbeuse croissante</translation>
    </message>
    <message>
        <source>waning gibbous</source>
        <translation>gibbeuse décroissante</translation>
    </message>
    <message>
        <source>%1, %2% lit</source>
        <extracomment>The Moon&apos;s phase and lit fraction: &quot;waxing crescent, 23% lit&quot;.</extracomment>
        <translation>%1, éclairée à %2 %</translation>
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
        <translation>amas ouvert</translation>
    </message>
    <message>
        <source>globular cluster</source>
        <translation>amas globulaire</translation>
    </message>
    <message>
        <source>nebula</source>
        <translation>nébuleuse</translation>
    </message>
    <message>
        <source>planetary nebula</source>
        <translation>nébuleuse planétaire</translation>
    </message>
    <message>
        <source>galaxy</source>
        <translation>galaxie</translation>
    </message>
    <message>
        <source>star group</source>
        <translation>groupe d’étoiles</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <extracomment>An object&apos;s size, its long axis by its short one, in arcminutes: &quot;190′ × 60′&quot;.</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>the eye</source>
        <translation>à l’œil nu</translation>
    </message>
    <message>
        <source>binoculars</source>
        <translation>jumelles</translation>
    </message>
    <message>
        <source>a telescope</source>
        <translation>télescope</translation>
    </message>
    <message>
        <source>Deep-sky objects at least %1° high while it is dark (the Sun below −18°, or −12° where it gets no darker), by magnitude plus one for each air mass above the first at their highest: the eye to magnitude %2, binoculars to %3, a telescope beyond.</source>
        <translation>Objets du ciel profond à au moins %1° de hauteur pendant la nuit noire (le Soleil sous −18°, ou −12° là où il ne fait pas plus sombre), classés par magnitude plus un par masse d’air au-delà de la première à leur plus haut : l’œil nu jusqu’à la magnitude %2, les jumelles jusqu’à %3, un télescope au-delà.</translation>
    </message>
</context>
<context>
    <name>Failures</name>
    <message>
        <source>there is not enough memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>That could not be done: %1. The window is as it was before.</source>
        <translation>Cela n’a pas pu être fait : %1. La fenêtre est restée telle quelle.</translation>
    </message>
</context>
<context>
    <name>Kit</name>
    <message>
        <source>d MMMM</source>
        <extracomment>The format of a day of the year in the kit&apos;s instructions (Qt&apos;s date format: &quot;d MMMM&quot; is &quot;29 March&quot;).</extracomment>
        <translation>d MMMM</translation>
    </message>
    <message>
        <source>your place</source>
        <translation>votre lieu</translation>
    </message>
    <message>
        <source>1. Print at actual size (no “fit to page”): the wheel&apos;s outer circle is 179.6 mm across.</source>
        <translation>1. Imprimez en taille réelle (sans « ajuster à la page ») : le cercle extérieur du disque mesure 179,6 mm.</translation>
    </message>
    <message>
        <source>2. Cut the wheel out along its outer circle. Glue it on thin card if you like.</source>
        <translation>2. Découpez le disque le long de son cercle extérieur. Collez-le sur un carton fin si vous le souhaitez.</translation>
    </message>
    <message>
        <source>3. Pierce both pivots (the crosses at the centres) for a paper fastener.</source>
        <translation>3. Percez les deux pivots (les croix au centre) pour une attache parisienne.</translation>
    </message>
    <message>
        <source>4. The date ring marks local mean midnight at the start of each day.</source>
        <translation>4. L’anneau des dates marque le minuit moyen local au début de chaque jour.</translation>
    </message>
    <message>
        <source>1. Cut the holder out along its outer circle, then cut out the sky window along its outline, leaving
    the small disc round the pivot and the bridge that holds it (the window goes round them).</source>
        <translation>1. Découpez le cache le long de son cercle extérieur, puis la fenêtre du ciel le long de son contour, en laissant
    le petit disque autour du pivot et le pont qui le tient (la fenêtre en fait le tour).</translation>
    </message>
    <message>
        <source>2. Lay the holder on the wheel, pivots on each other, and join them with a paper fastener.</source>
        <translation>2. Posez le cache sur le disque, pivot sur pivot, et assemblez-les avec une attache parisienne.</translation>
    </message>
    <message>
        <source>3. Turn the wheel until the date stands against the hour on the holder&apos;s rim: the window shows the sky
    at that date and hour, held overhead with the letters toward the directions they name.</source>
        <translation>3. Tournez le disque jusqu’à ce que la date soit en face de l’heure sur le bord du cache : la fenêtre montre le ciel
    à cette date et cette heure, tenu au-dessus de la tête, les lettres vers les directions qu’elles nomment.</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>jusqu’au %1</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>à partir du %1</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>Quorvel planisphere: the star wheel (page 1 of 2)</source>
        <translation>Planisphère Quorvel : le disque d’étoiles (page 1 sur 2)</translation>
    </message>
    <message>
        <source>Quorvel planisphere: the holder (page 2 of 2)</source>
        <translation>Planisphère Quorvel : le cache (page 2 sur 2)</translation>
    </message>
    <message>
        <source>Quorvel planisphere for %1, %2</source>
        <translation>Planisphère Quorvel pour %1, %2</translation>
    </message>
    <message>
        <source>The star wheel on the left, the holder on the right, at actual size.</source>
        <translation>Le disque d’étoiles à gauche, le cache à droite, en taille réelle.</translation>
    </message>
    <message>
        <source>    The thick bar outside it is the stretch of the year on %1, with a line across the ring
    where the clocks change.</source>
        <extracomment>Each line break starts a printed line; a line too long for the page is broken again.</extracomment>
        <translation>    La barre épaisse à l’extérieur est la période de l’année en %1, avec un trait en travers de l’anneau
    là où les horloges changent.</translation>
    </message>
    <message>
        <source>    %1 keeps %2 all through %3.</source>
        <translation>    %1 reste en %2 toute l’année %3.</translation>
    </message>
    <message>
        <source>4. The hours are the clocks of %1 (%2) at this longitude: they stand %3 min behind local mean time.</source>
        <translation>4. Les heures sont celles des horloges de %1 (%2) à cette longitude : elles retardent de %3 min sur le temps moyen local.</translation>
    </message>
    <message>
        <source>4. The hours are the clocks of %1 (%2) at this longitude: they stand %3 min ahead of local mean time.</source>
        <translation>4. Les heures sont celles des horloges de %1 (%2) à cette longitude : elles avancent de %3 min sur le temps moyen local.</translation>
    </message>
    <message>
        <source>    On %1 (%2 %3, the bar round the wheel&apos;s dates) read the inner, slanted hours.</source>
        <translation>    En %1 (%2 %3, la barre autour des dates du disque), lisez les heures intérieures, inclinées.</translation>
    </message>
    <message>
        <source>the file must be a .pdf or .svg file</source>
        <translation>le fichier doit être un fichier .pdf ou .svg</translation>
    </message>
    <message>
        <source>the file cannot be written: %1</source>
        <translation>le fichier ne peut pas être écrit : %1</translation>
    </message>
</context>
<context>
    <name>KitPrinting</name>
    <message>
        <source>Quorvel planisphere</source>
        <translation>Planisphère Quorvel</translation>
    </message>
    <message>
        <source>export kit</source>
        <translation>exporter le planisphère à imprimer</translation>
    </message>
    <message>
        <source>The kit is written to %1. Print it at actual size, with no “fit to page”.</source>
        <translation>Le planisphère est écrit dans %1. Imprimez-le en taille réelle, sans «&#xa0;ajuster à la page&#xa0;».</translation>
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
        <translation>l’image ne peut pas être créée</translation>
    </message>
    <message>
        <source>--screenshot %1: the file cannot be written: %2</source>
        <translation>--screenshot %1 : le fichier ne peut pas être écrit : %2</translation>
    </message>
    <message>
        <source>--screenshot FILE.png draws the window into a file and --list prints the stars without one</source>
        <translation>--screenshot FILE.png dessine la fenêtre dans un fichier et --list imprime les étoiles sans écran</translation>
    </message>
    <message>
        <source>the Wayland display %1</source>
        <translation>l’écran Wayland %1</translation>
    </message>
    <message>
        <source>the X display %1</source>
        <translation>l’écran X %1</translation>
    </message>
    <message>
        <source>the display</source>
        <translation>l’écran</translation>
    </message>
    <message>
        <source>%1 cannot be reached; %2</source>
        <translation>%1 est injoignable ; %2</translation>
    </message>
    <message>
        <source>the output could not be written: %1</source>
        <translation>la sortie n’a pas pu être écrite : %1</translation>
    </message>
    <message>
        <source>no display found (DISPLAY and WAYLAND_DISPLAY are unset); %1</source>
        <translation>aucun écran trouvé (DISPLAY et WAYLAND_DISPLAY ne sont pas définis) ; %1</translation>
    </message>
</context>
<context>
    <name>MomentSky</name>
    <message>
        <source>rises next %1</source>
        <translation>prochain lever %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>magnitude %1</source>
        <translation>magnitude %1</translation>
    </message>
    <message>
        <source>day</source>
        <translation>jour</translation>
    </message>
    <message>
        <source>civil twilight</source>
        <translation>crépuscule civil</translation>
    </message>
    <message>
        <source>nautical twilight</source>
        <translation>crépuscule nautique</translation>
    </message>
    <message>
        <source>astronomical twilight</source>
        <translation>crépuscule astronomique</translation>
    </message>
    <message>
        <source>night</source>
        <translation>nuit</translation>
    </message>
    <message>
        <source>alt %1°, az %2° %3</source>
        <translation>haut. %1°, az. %2° %3</translation>
    </message>
    <message>
        <source>below the horizon (%1)</source>
        <translation>sous l’horizon (%1)</translation>
    </message>
</context>
<context>
    <name>PlaceSettings</name>
    <message>
        <source>a latitude from -90 to 90 degrees (negative south), or with N or S, such as 33.9S</source>
        <translation>une latitude de -90 à 90 degrés (négative au sud), ou avec N ou S, par exemple 33.9S</translation>
    </message>
    <message>
        <source>a longitude from -180 to 180 degrees (negative west), or with E or W, such as 151.2E</source>
        <translation>une longitude de -180 à 180 degrés (négative à l’ouest), ou avec E ou W, par exemple 151.2E</translation>
    </message>
    <message>
        <source>one of %1 places by a name (Munich, München), with its state or country after a comma (Portland, Maine; Sydney, Canada or Sydney, CA), a time zone (Europe/Lisbon), or a latitude and longitude (51.5, -0.12)</source>
        <translation>l’un des %1 lieux par son nom (Munich, München), avec son État ou son pays après une virgule (Portland, Maine ; Sydney, Canada ou Sydney, CA), un fuseau horaire (Europe/Lisbon), ou une latitude et une longitude (51.5, -0.12)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>the kept place cannot be read: %1 is not a latitude from -90 to 90 degrees; the default place is shown, and the kept one is left as it is</source>
        <translation>le lieu enregistré ne peut pas être lu : %1 n’est pas une latitude de -90 à 90 degrés ; le lieu par défaut est montré, et l’enregistré est laissé tel quel</translation>
    </message>
    <message>
        <source>the kept longitude cannot be read: %1 is not a longitude from -180 to 180 degrees; the place is shown at %2 degrees</source>
        <translation>la longitude enregistrée ne peut pas être lue : %1 n’est pas une longitude de -180 à 180 degrés ; le lieu est montré à %2 degrés</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which is not a regular file</source>
        <translation>%1 est un lien vers %2, qui n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 n’a pas pu être écrit</translation>
    </message>
</context>
<context>
    <name>SkyState</name>
    <message>
        <source>sidereal time %1:%2</source>
        <translation>temps sidéral %1:%2</translation>
    </message>
    <message>
        <source>The sky at %1, %2 (Sky → date and time… sets an instant)</source>
        <translation>Le ciel à %1, %2 (Ciel → date et heure… fixe un instant)</translation>
    </message>
    <message>
        <source>The sky of %1 at %2, %3</source>
        <translation>Le ciel du %1 à %2, %3</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The read-back, how dark it is, and the night&apos;s times: &quot;…; night (sunset 17:24, dusk 19:15, …)&quot;.</extracomment>
        <translation>%1 ; %2</translation>
    </message>
    <message>
        <source>%1; %2 (%3)</source>
        <translation>%1 ; %2 (%3)</translation>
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
        <translation>%1 dans %2</translation>
    </message>
    <message>
        <source>magnitude %1</source>
        <translation>magnitude %1</translation>
    </message>
    <message>
        <source>%1 (constellation)</source>
        <translation>constellation %1</translation>
    </message>
    <message>
        <source>alt %1, az %2 %3</source>
        <extracomment>Where a star stands: its altitude, its azimuth and the compass point of it.</extracomment>
        <translation>haut. %1, az. %2 %3</translation>
    </message>
    <message>
        <source>below the horizon (%1)</source>
        <translation>sous l’horizon (%1)</translation>
    </message>
</context>
<context>
    <name>TDateTimeDialog</name>
    <message>
        <source>date and time</source>
        <translation>date et heure</translation>
    </message>
    <message>
        <source>&amp;now</source>
        <translation>&amp;maintenant</translation>
    </message>
    <message>
        <source>&amp;date</source>
        <translation>&amp;date</translation>
    </message>
    <message>
        <source>&amp;time</source>
        <translation>&amp;heure</translation>
    </message>
    <message>
        <source>time &amp;zone</source>
        <translation>&amp;fuseau horaire</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2; or choose one of the list.</source>
        <translation>« %1 » : %2 ; ou choisissez-en un dans la liste.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2.</source>
        <translation>« %1 » : %2.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 happens twice in %2. Which one?</source>
        <translation>%1 arrive deux fois dans %2. Laquelle ?</translation>
    </message>
    <message>
        <source>the first, %1</source>
        <translation>la première, %1</translation>
    </message>
    <message>
        <source>the second, %1</source>
        <translation>la seconde, %1</translation>
    </message>
    <message>
        <source>time zone</source>
        <translation>fuseau horaire</translation>
    </message>
    <message>
        <source>time zones</source>
        <translation>fuseaux horaires</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>move 1 degree at a time</source>
        <translation>tourner de 1 degré</translation>
    </message>
    <message>
        <source>File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>close</source>
        <translation>quitter</translation>
    </message>
    <message>
        <source>&amp;print…</source>
        <translation>&amp;imprimer…</translation>
    </message>
    <message>
        <source>&amp;export kit…</source>
        <translation>&amp;exporter le planisphère…</translation>
    </message>
    <message>
        <source>&amp;Sky</source>
        <translation>&amp;Ciel</translation>
    </message>
    <message>
        <source>&amp;place…</source>
        <translation>&amp;lieu…</translation>
    </message>
    <message>
        <source>&amp;date and time…</source>
        <translation>&amp;date et heure…</translation>
    </message>
    <message>
        <source>&amp;now</source>
        <translation>&amp;maintenant</translation>
    </message>
    <message>
        <source>&amp;follow the clock</source>
        <translation>&amp;suivre l’horloge</translation>
    </message>
    <message>
        <source>&amp;what is up…</source>
        <translation>&amp;que voit-on…</translation>
    </message>
    <message>
        <source>night &amp;colours</source>
        <translation>couleurs de &amp;nuit</translation>
    </message>
    <message>
        <source>&amp;tonight…</source>
        <translation>ce s&amp;oir…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>about</source>
        <translation>à propos</translation>
    </message>
    <message>
        <source>&amp;language</source>
        <translation>lan&amp;gue</translation>
    </message>
    <message>
        <source>the system&apos;s</source>
        <translation>celle du système</translation>
    </message>
    <message>
        <source>Quorvel will speak %1 from its next start.</source>
        <translation>Quorvel parlera %1 à son prochain démarrage.</translation>
    </message>
    <message>
        <source>by the Quorvel team</source>
        <translation>par l’équipe Quorvel</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1 ; %2</translation>
    </message>
    <message>
        <source>The window shows your choice, but it could not be kept for the next start: %1.</source>
        <translation>La fenêtre montre votre choix, mais il n’a pas pu être conservé pour le prochain démarrage : %1.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>%1 (c) 2026 The Quorvel team</source>
        <translation>%1 (c) 2026 l’équipe Quorvel</translation>
    </message>
    <message>
        <source>alt %1°, az %2° %3</source>
        <translation>haut. %1°, az. %2° %3</translation>
    </message>
    <message>
        <source>magnitude %1</source>
        <translation>magnitude %1</translation>
    </message>
    <message>
        <source>below the horizon (%1)</source>
        <translation>sous l’horizon (%1)</translation>
    </message>
    <message>
        <source>star</source>
        <translation>étoile</translation>
    </message>
    <message>
        <source>moon</source>
        <translation>lune</translation>
    </message>
    <message>
        <source>planet</source>
        <translation>planète</translation>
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
        <translation>ciel &amp;profond</translation>
    </message>
    <message>
        <source>zoom &amp;in</source>
        <translation>&amp;agrandir</translation>
    </message>
    <message>
        <source>zoom &amp;out</source>
        <translation>&amp;réduire</translation>
    </message>
    <message>
        <source>&amp;actual size</source>
        <translation>taille &amp;normale</translation>
    </message>
    <message>
        <source>&amp;credits and licences…</source>
        <translation>&amp;crédits et licences…</translation>
    </message>
    <message>
        <source>sky chart</source>
        <translation>carte du ciel</translation>
    </message>
    <message>
        <source>turns the chart one degree: four minutes later, or a day earlier at the same hour</source>
        <translation>tourne la carte d’un degré : quatre minutes plus tard, ou un jour plus tôt à la même heure</translation>
    </message>
    <message>
        <source>turn of the chart</source>
        <translation>rotation de la carte</translation>
    </message>
    <message>
        <source>sky window</source>
        <translation>fenêtre du ciel</translation>
    </message>
    <message>
        <source>ring of the chosen star</source>
        <translation>anneau de l’étoile choisie</translation>
    </message>
    <message>
        <source>the Sun, the Moon and the planets</source>
        <translation>le Soleil, la Lune et les planètes</translation>
    </message>
    <message>
        <source>the chart in small</source>
        <translation>la carte en petit</translation>
    </message>
    <message>
        <source>menu bar</source>
        <translation>barre de menus</translation>
    </message>
    <message>
        <source>language</source>
        <extracomment>The Sky menu&apos;s submenu, as a screen reader names it.</extracomment>
        <translation>langue</translation>
    </message>
    <message>
        <source>credits and licences</source>
        <translation>crédits et licences</translation>
    </message>
</context>
<context>
    <name>TPlaceDialog</name>
    <message>
        <source>place</source>
        <translation>lieu</translation>
    </message>
    <message>
        <source>a city, town or time zone; Enter takes the first match</source>
        <translation>ville, village ou fuseau horaire ; Entrée prend le premier trouvé</translation>
    </message>
    <message>
        <source>search a city, town or time zone</source>
        <translation>chercher une ville, un bourg ou un fuseau horaire</translation>
    </message>
    <message>
        <source>&amp;search:</source>
        <translation>&amp;rechercher :</translation>
    </message>
    <message>
        <source>cities</source>
        <translation>villes</translation>
    </message>
    <message>
        <source>&amp;cities:</source>
        <translation>&amp;villes :</translation>
    </message>
    <message>
        <source>l&amp;atitude (degrees, north positive)</source>
        <translation>l&amp;atitude (degrés, nord positif)</translation>
    </message>
    <message>
        <source>l&amp;ongitude (degrees, east positive)</source>
        <translation>l&amp;ongitude (degrés, est positif)</translation>
    </message>
    <message>
        <source>&amp;default place</source>
        <translation>lieu par &amp;défaut</translation>
    </message>
    <message>
        <source>not a place yet</source>
        <translation>pas encore un lieu</translation>
    </message>
    <message>
        <source>No city, town or time zone matches &quot;%1&quot;: type %2.</source>
        <translation>Aucune ville, aucun bourg ni fuseau horaire ne correspond à « %1 » : tapez %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not %2.</source>
        <translation>« %1 » n’est pas %2.</translation>
    </message>
    <message>
        <source>No city, town or time zone matches &quot;%1&quot;: did you mean %2? Else type %3.</source>
        <translation>Aucune ville, aucun bourg ni fuseau horaire ne correspond à « %1 » : vouliez-vous dire %2 ? Sinon, tapez %3.</translation>
    </message>
</context>
<context>
    <name>TSkyList</name>
    <message>
        <source>what is up</source>
        <translation>que voit-on</translation>
    </message>
    <message>
        <source>&amp;filter:</source>
        <translation>&amp;filtre :</translation>
    </message>
    <message>
        <source>filter the list by name or constellation</source>
        <translation>filtrer la liste par nom ou constellation</translation>
    </message>
    <message>
        <source>stars and constellations above the horizon</source>
        <translation>étoiles et constellations au-dessus de l’horizon</translation>
    </message>
    <message>
        <source>clear the filter</source>
        <translation>effacer le filtre</translation>
    </message>
</context>
<context>
    <name>TSkyListModel</name>
    <message>
        <source>%1 (constellation)</source>
        <translation>constellation %1</translation>
    </message>
    <message>
        <source>hip</source>
        <translation>HIP</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>magnitude</source>
        <translation>magnitude</translation>
    </message>
    <message>
        <source>altitude</source>
        <translation>hauteur</translation>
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
        <translation>ce soir</translation>
    </message>
    <message>
        <source>The night of %1 to %2 at %3; times on the clocks of %4 (%5)</source>
        <translation>La nuit du %1 au %2 à %3 ; heures des horloges de %4 (%5)</translation>
    </message>
    <message>
        <source>the Sun and the twilights</source>
        <translation>le Soleil et les crépuscules</translation>
    </message>
    <message>
        <source>evening</source>
        <translation>soir</translation>
    </message>
    <message>
        <source>morning</source>
        <translation>matin</translation>
    </message>
    <message>
        <source>sunset, sunrise</source>
        <translation>coucher, lever du soleil</translation>
    </message>
    <message>
        <source>civil twilight ends, begins</source>
        <translation>fin, début du crépuscule civil</translation>
    </message>
    <message>
        <source>nautical twilight</source>
        <translation>crépuscule nautique</translation>
    </message>
    <message>
        <source>astronomical twilight</source>
        <translation>crépuscule astronomique</translation>
    </message>
    <message>
        <source>not that dark</source>
        <translation>pas si sombre</translation>
    </message>
    <message>
        <source>dark all night</source>
        <translation>sombre toute la nuit</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>the Moon and the planets tonight</source>
        <translation>la Lune et les planètes ce soir</translation>
    </message>
    <message>
        <source>rises</source>
        <translation>lever</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>culmination</translation>
    </message>
    <message>
        <source>sets</source>
        <translation>coucher</translation>
    </message>
    <message>
        <source>after dark</source>
        <translation>de nuit</translation>
    </message>
    <message>
        <source>never rises</source>
        <translation>ne se lève pas</translation>
    </message>
    <message>
        <source>never sets</source>
        <translation>ne se couche pas</translation>
    </message>
    <message>
        <source>%1 at %2°</source>
        <translation>%1 à %2°</translation>
    </message>
    <message>
        <source>visible %1–%2</source>
        <translation>visible %1–%2</translation>
    </message>
    <message>
        <source>not up after dark</source>
        <translation>pas levé de nuit</translation>
    </message>
    <message>
        <source>Rising, culmination and setting from noon to noon.</source>
        <translation>Lever, culmination et coucher de midi à midi.</translation>
    </message>
    <message>
        <source>Dark enough for the planets (the Sun below −12°) from %1 to %2.</source>
        <translation>Assez sombre pour les planètes (le Soleil sous −12°) de %1 à %2.</translation>
    </message>
    <message>
        <source>The Sun stays above −12°: no dark night.</source>
        <translation>Le Soleil reste au-dessus de −12° : pas de nuit noire.</translation>
    </message>
    <message>
        <source>the best deep-sky objects tonight</source>
        <translation>les meilleurs objets du ciel profond cette nuit</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>type</translation>
    </message>
    <message>
        <source>magnitude</source>
        <translation>magnitude</translation>
    </message>
    <message>
        <source>highest in the dark</source>
        <translation>au plus haut de la nuit</translation>
    </message>
    <message>
        <source>for</source>
        <translation>pour</translation>
    </message>
    <message>
        <source>No dark night for the deep sky.</source>
        <translation>Pas de nuit noire pour le ciel profond.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>the Sun does not set</source>
        <translation>le Soleil ne se couche pas</translation>
    </message>
    <message>
        <source>the Sun does not rise</source>
        <translation>le Soleil ne se lève pas</translation>
    </message>
    <message>
        <source>in binoculars %1–%2</source>
        <translation>aux jumelles %1–%2</translation>
    </message>
    <message>
        <source>in a telescope %1–%2</source>
        <translation>au télescope %1–%2</translation>
    </message>
    <message>
        <source>After dark: at least %1° above the horizon while the Sun is more than 12° below it; visible to the eye at magnitude %2 or brighter, in binoculars to %3 (Uranus), else in a telescope (Neptune).</source>
        <translation>Après la tombée de la nuit : au moins %1° au-dessus de l’horizon pendant que le Soleil est à plus de 12° sous celui-ci ; visible à l’œil nu jusqu’à la magnitude %2, aux jumelles jusqu’à %3 (Uranus), sinon au télescope (Neptune).</translation>
    </message>
</context>
<context>
    <name>ZoneNames</name>
    <message>
        <source>keeps summer time (%1)</source>
        <translation>a une heure d’été (%1)</translation>
    </message>
    <message>
        <source>, and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>keeps no summer time (%1)</source>
        <translation>n’a pas d’heure d’été (%1)</translation>
    </message>
    <message>
        <source>%1 names the clocks of more than one offset: %2; give the zone meant</source>
        <translation>%1 désigne des heures de plus d’un décalage : %2 ; donnez la zone voulue</translation>
    </message>
    <message>
        <source>%1: taken as %2, which %3</source>
        <translation>%1 : pris comme %2, qui %3</translation>
    </message>
    <message>
        <source>%1: the time zone of %1, %2</source>
        <translation>%1 : le fuseau horaire de %1, %2</translation>
    </message>
    <message>
        <source>%1 has %2 time zones, such as %3; give one of them, or a city</source>
        <translation>%1 a %2 fuseaux horaires, comme %3 ; donnez-en un, ou une ville</translation>
    </message>
    <message>
        <source>give an IANA name such as Europe/Berlin, a city such as Berlin, or an offset from UTC such as UTC+3 or UTC-05:30</source>
        <translation>donnez un nom IANA comme Europe/Berlin, une ville comme Berlin, ou un décalage par rapport à UTC comme UTC+3 ou UTC-05:30</translation>
    </message>
    <message>
        <source>not a time zone of the system&apos;s database: %1</source>
        <translation>pas un fuseau horaire de la base du système : %1</translation>
    </message>
    <message>
        <source>no time zone given: %1</source>
        <translation>aucun fuseau horaire donné : %1</translation>
    </message>
    <message>
        <source>%1: the time zone of %2, %3</source>
        <translation>%1 : le fuseau horaire de %2, %3</translation>
    </message>
    <message>
        <source>%1 is %2 (the database&apos;s Etc/GMT names count hours west of Greenwich)</source>
        <translation>%1 est %2 (les noms Etc/GMT de la base comptent les heures à l’ouest de Greenwich)</translation>
    </message>
    <message>
        <source>%1: taken as %2</source>
        <translation>%1 : pris comme %2</translation>
    </message>
</context>
</TS>
