<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>ChartAccessible</name>
    <message>
        <source>overhead</source>
        <translation>почти в зените</translation>
    </message>
    <message>
        <source>in the north</source>
        <translation>на севере</translation>
    </message>
    <message>
        <source>in the north-east</source>
        <translation>на северо-востоке</translation>
    </message>
    <message>
        <source>in the east</source>
        <translation>на востоке</translation>
    </message>
    <message>
        <source>in the south-east</source>
        <translation>на юго-востоке</translation>
    </message>
    <message>
        <source>in the south</source>
        <translation>на юге</translation>
    </message>
    <message>
        <source>in the south-west</source>
        <translation>на юго-западе</translation>
    </message>
    <message>
        <source>in the west</source>
        <translation>на западе</translation>
    </message>
    <message>
        <source>in the north-west</source>
        <translation>на северо-западе</translation>
    </message>
    <message>
        <source>low %1</source>
        <extracomment>How high a star or planet stands, then where: &quot;low in the south-east&quot;.</extracomment>
        <translation>низко %1</translation>
    </message>
    <message>
        <source>halfway up %1</source>
        <translation>на средней высоте %1</translation>
    </message>
    <message>
        <source>high %1</source>
        <translation>высоко %1</translation>
    </message>
    <message>
        <source>d MMMM</source>
        <extracomment>The day and month a screen reader says for a turn of the chart, as a date format (&quot;15 February&quot;).</extracomment>
        <translation>d MMMM</translation>
    </message>
    <message>
        <source>%1, 9 PM</source>
        <extracomment>The date against the chart&apos;s 9PM mark: &quot;15 February, 9 PM&quot;.</extracomment>
        <translation>%1, 21:00</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>The date and hour, then the place chosen: &quot;15 February, 9 PM at Berlin&quot;.</extracomment>
        <translation>%1, %2</translation>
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
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 does not exist in %2: the clocks jump ahead %3, from %4 to %5 that day; choose %6 or earlier, or %5 or later</source>
        <translation>%1 не существует в %2: в этот день часы переводятся вперёд на %3, с %4 на %5; выберите %6 или раньше либо %5 или позже</translation>
    </message>
    <message>
        <source>%1 does not exist in %2: the clocks jump ahead %3, from %4 to %5; choose %6 or earlier, or %5 or later</source>
        <translation>%1 не существует в %2: часы переводятся вперёд на %3, с %4 на %5; выберите %6 или раньше либо %5 или позже</translation>
    </message>
    <message>
        <source>%1 happens twice in %2: first at %3 (%4 UTC), then at %5 (%6 UTC); give the time in UTC to choose one</source>
        <translation>%1 наступает в %2 дважды: сначала при %3 (%4 UTC), затем при %5 (%6 UTC); укажите время в UTC, чтобы выбрать</translation>
    </message>
    <message>
        <source>%1 does not exist: years run from 0001 to 9999</source>
        <translation>%1 не существует: годы — от 0001 до 9999</translation>
    </message>
    <message>
        <source>%1 does not exist: months run from 01 to 12</source>
        <translation>%1 не существует: месяцы — от 01 до 12</translation>
    </message>
    <message>
        <source>%1 does not exist: %2 %3 has %4 days</source>
        <translation>%1 не существует: в месяце «%2» %3 года %4 дней</translation>
    </message>
    <message>
        <source>%1 is not a time of day: times run from 00:00 to 23:59</source>
        <translation>%1 — не время суток: время — от 00:00 до 23:59</translation>
    </message>
    <message>
        <source>expected a date and time as &quot;YYYY-MM-DD HH:MM&quot; (or with T between them), such as &quot;2026-12-24 21:00&quot;</source>
        <translation>ожидались дата и время в виде «ГГГГ-ММ-ДД ЧЧ:ММ» (или с T между ними), например «2026-12-24 21:00»</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A planisphere: a turning star chart for any date, hour and latitude.</source>
        <translation>Планисфера: подвижная карта звёздного неба для любой даты, часа и широты.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Показывает эту справку и завершает работу.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Показывает версию и завершает работу.</translation>
    </message>
    <message>
        <source>The latitude in degrees, negative south, or with N or S (33.9S).</source>
        <translation>Широта в градусах, к югу отрицательная, или с N или S (33.9S).</translation>
    </message>
    <message>
        <source>The longitude in degrees, negative west, or with E or W (151.2E).</source>
        <translation>Долгота в градусах, к западу отрицательная, или с E или W (151.2E).</translation>
    </message>
    <message>
        <source>A city or town, the largest of that name, or with its country to tell namesakes apart (&quot;Sydney, Canada&quot; or &quot;Sydney, CA&quot;), or a time zone (Europe/Lisbon): its latitude, longitude and zone. Case and accents do not matter (Zurich, tromso).</source>
        <translation>Город или посёлок (крупнейший с таким названием или с указанием страны, чтобы различить одноимённые: &quot;Sydney, Canada&quot; или &quot;Sydney, CA&quot;) либо часовой пояс (Europe/Lisbon): его широта, долгота и пояс. Регистр и диакритика не важны (Zurich, tromso).</translation>
    </message>
    <message>
        <source>Draws the window as it shows once the title panel has gone into a PNG file, shows nothing and ends.</source>
        <translation>Рисует окно таким, каким оно становится после исчезновения заставки, в файл PNG, ничего не показывает и завершает работу.</translation>
    </message>
    <message>
        <source>The time zone times are read and told in: an IANA name of the system&apos;s database (Europe/Berlin), a city (Berlin: its zone) or an offset from UTC, east positive (UTC+3, UTC-05:30). Without it the place&apos;s zone, else the system&apos;s. Given with no place, the chart&apos;s longitude is that of the zone&apos;s reference city in the zone table (Europe/Berlin: Berlin, 13.37 E), else the zone&apos;s standard offset at 15 degrees an hour.</source>
        <translation>Часовой пояс, в котором читается и указывается время: имя IANA из базы данных системы (Europe/Berlin), город (Berlin: его пояс) или смещение от UTC, к востоку положительное (UTC+3, UTC-05:30). Без него — пояс места, иначе системный. Если место не задано, долгота карты — долгота опорного города пояса в таблице поясов (Europe/Berlin: Берлин, 13.37 E), иначе стандартное смещение пояса по 15 градусов на час.</translation>
    </message>
    <message>
        <source>The language of the window, the kit and the messages for this run: %1 (without it, the one chosen in the Sky menu, else the system&apos;s).</source>
        <translation>Язык окна, планисферы для печати и сообщений на этот запуск: %1 (без него — выбранный в меню «Небо», иначе системный).</translation>
    </message>
    <message>
        <source>%1: the program takes no file or other argument (see --help)</source>
        <translation>%1: программа не принимает файлов и других аргументов (см. --help)</translation>
    </message>
    <message>
        <source>--place %1: no such city or time zone; expected %2</source>
        <translation>--place %1: нет такого города или часового пояса; ожидается %2</translation>
    </message>
    <message>
        <source>--%1 %2: expected %3</source>
        <translation>--%1 %2: ожидается %3</translation>
    </message>
    <message>
        <source>--zone %1: %2</source>
        <translation>--zone %1: %2</translation>
    </message>
    <message>
        <source>--language %1: expected one of %2</source>
        <translation>--language %1: ожидается один из %2</translation>
    </message>
    <message>
        <source>--paper %1: the paper is for --kit, which is not given</source>
        <translation>--paper %1: бумага нужна для --kit, который не указан</translation>
    </message>
    <message>
        <source>--paper %1: expected a4 or letter</source>
        <translation>--paper %1: ожидается a4 или letter</translation>
    </message>
    <message>
        <source>%1 %2: the file must be a .%3 file</source>
        <translation>%1 %2: файл должен быть файлом .%3</translation>
    </message>
    <message>
        <source>%1 %2: %3 is not a folder that can be written to</source>
        <translation>%1 %2: %3 — не папка, доступная для записи</translation>
    </message>
    <message>
        <source>%1 %2: the file exists and cannot be written</source>
        <translation>%1 %2: файл существует, и записать его нельзя</translation>
    </message>
    <message>
        <source>; did you mean %1?</source>
        <translation>; возможно, имелось в виду %1?</translation>
    </message>
    <message>
        <source>\x%1</source>
        <translation>\x%1</translation>
    </message>
    <message>
        <source>Shows the sky of this civil date and time in the zone: &quot;YYYY-MM-DD HH:MM&quot;, years 0001 to 9999. Outside 1900 to 2100 the places and times are less certain than stated (a model of the Earth&apos;s rotation), and a line on standard error says so.</source>
        <translation>Показывает небо в эту гражданскую дату и время в поясе: «ГГГГ-ММ-ДД ЧЧ:ММ», годы от 0001 до 9999. Вне 1900–2100 годов положения и времена менее точны, чем указано (модель вращения Земли), и об этом говорит строка в стандартном потоке ошибок.</translation>
    </message>
    <message>
        <source>Shows the sky of the present moment.</source>
        <translation>Показывает небо в настоящий момент.</translation>
    </message>
    <message>
        <source>Prints the stars of magnitude 4.5 or brighter above the horizon at the place and moment (--at or --now; now without either), brightest first, as tab-separated lines under a header, and ends. Lines starting with # before it say the place, zone and moment used.</source>
        <translation>Выводит звёзды до 4,5 звёздной величины над горизонтом в месте и в момент (--at или --now; без них — сейчас), сначала самые яркие, строками с табуляцией под заголовком, и завершает работу. Строки с # перед ним называют место, пояс и момент.</translation>
    </message>
    <message>
        <source>Prints where the Sun, the Moon and the planets stand at the place and moment (--at or --now; now without either), their magnitudes and when they rise, culminate and set that day, and the day&apos;s twilights, and ends. Rise and set say &quot;up&quot; or &quot;down&quot; on a day the body (or, for a twilight, the Sun) stays above or below all day, &quot;-&quot; when it does not cross then; lines starting with # say the place, zone and moment used.</source>
        <translation>Выводит, где стоят Солнце, Луна и планеты в месте и в момент (--at или --now; без них — сейчас), их звёздные величины, когда они восходят, кульминируют и заходят в этот день, и сумерки дня, и завершает работу. Восход и заход обозначаются «up» или «down» в день, когда светило (для сумерек — Солнце) весь день над горизонтом или под ним, «-» — когда оно тогда не пересекает горизонт; строки с # называют место, пояс и момент.</translation>
    </message>
    <message>
        <source>Shows the window and every window it opens in night colours, red on black, for this run.</source>
        <translation>Показывает окно и все открываемые им окна в ночных цветах, красным на чёрном, на этот запуск.</translation>
    </message>
    <message>
        <source>Writes the printed planisphere, its star wheel and holder for the place and the year of the moment on the zone&apos;s clocks, into a PDF or SVG file, shows nothing and ends; lines starting with # on standard output say the place, zone, moment and year used.</source>
        <translation>Записывает планисферу для печати, её звёздный круг и держатель для места и года момента по часам пояса в файл PDF или SVG, ничего не показывает и завершает работу; строки, начинающиеся с #, в стандартном выводе называют использованные место, пояс, момент и год.</translation>
    </message>
    <message>
        <source>The kit&apos;s paper: a4 or letter (without it, the locale&apos;s).</source>
        <translation>Бумага набора: a4 или letter (без параметра — по региональным настройкам).</translation>
    </message>
    <message>
        <source>Prints the Messier and bright deep-sky objects above the horizon at the place and moment (--at or --now; now without either), brightest first, and ends.</source>
        <translation>Выводит объекты Мессье и яркие объекты глубокого неба над горизонтом в месте и в момент (--at или --now; без них — сейчас), сначала самые яркие, и завершает работу.</translation>
    </message>
    <message>
        <source>Shows the Milky Way and the clusters, nebulae and galaxies on the chart, for this run.</source>
        <translation>Показывает Млечный Путь и скопления, туманности и галактики на карте, на этот запуск.</translation>
    </message>
    <message>
        <source>Leaves the Milky Way and the clusters, nebulae and galaxies off the kit&apos;s star wheel.</source>
        <translation>Не рисует Млечный Путь и скопления, туманности и галактики на звёздном круге набора.</translation>
    </message>
    <message>
        <source> or .</source>
        <extracomment>Between two kinds of file: &quot;.pdf or .svg&quot;.</extracomment>
        <translation> или .</translation>
    </message>
    <message>
        <source> (see --help)</source>
        <translation> (см. --help)</translation>
    </message>
    <message>
        <source>--no-deep-sky: it leaves the deep sky off the kit, and --kit is not given</source>
        <translation>--no-deep-sky: убирает объекты дальнего космоса с набора, а --kit не указан</translation>
    </message>
    <message>
        <source>--%1 and --%2: %3</source>
        <translation>--%1 и --%2: %3</translation>
    </message>
    <message>
        <source>give one moment, not both</source>
        <translation>укажите один момент, а не оба</translation>
    </message>
    <message>
        <source>--almanac prints the Sun, the Moon and the planets and shows no window; give one</source>
        <translation>--almanac выводит Солнце, Луну и планеты и не показывает окна; укажите одно</translation>
    </message>
    <message>
        <source>--kit writes the kit in print colours and shows no window; give one</source>
        <translation>--kit записывает планисферу в цветах печати и не показывает окна; укажите одно</translation>
    </message>
    <message>
        <source>--list-deep-sky prints the deep-sky objects and shows no window; give one</source>
        <translation>--list-deep-sky выводит объекты глубокого неба и не показывает окна; укажите одно</translation>
    </message>
    <message>
        <source>--list prints the stars and shows no window; give one</source>
        <translation>--list выводит звёзды и не показывает окна; укажите одно</translation>
    </message>
    <message>
        <source>A country whose zones keep one clock (India) or an abbreviation used at one offset (EST: America/New_York, with its summer time) is taken as that zone, as standard error says; one of several clocks or offsets (IST) is refused with the zones meant.</source>
        <translation>Страна, все пояса которой живут по одним часам (India), или сокращение с одним смещением (EST: America/New_York, с летним временем) берётся как этот пояс, о чём сообщается в стандартный поток ошибок; с несколькими часами или смещениями (IST) отклоняется с перечнем поясов.</translation>
    </message>
</context>
<context>
    <name>Credits</name>
    <message>
        <source>Places: GeoNames geographical database, www.geonames.org, under the Creative Commons Attribution 4.0 licence (CC BY 4.0).</source>
        <translation>Места: географическая база данных GeoNames, www.geonames.org, по лицензии Creative Commons «Атрибуция» 4.0 (CC BY 4.0).</translation>
    </message>
    <message>
        <source>Stars: XHIP, An Extended Hipparcos Compilation (Anderson &amp; Francis 2012), as packaged with the constellation figures, names and boundaries in the data of d3-celestial 0.7.35, © 2015 Olaf Frohn, under the BSD 3-Clause licence (BSD-3-Clause).</source>
        <translation>Звёзды: XHIP, An Extended Hipparcos Compilation (Anderson &amp; Francis 2012), в том виде, в каком она поставляется с фигурами, названиями и границами созвездий в данных d3-celestial 0.7.35, © 2015 Olaf Frohn, по лицензии BSD с тремя пунктами (BSD-3-Clause).</translation>
    </message>
    <message>
        <source>The Sun, Moon and planets: ERFA, the IAU&apos;s SOFA routines as a library, under the BSD 3-Clause licence (BSD-3-Clause); libnova, under the GNU Lesser General Public License 2.0 or later (LGPL-2.0-or-later).</source>
        <translation>Солнце, Луна и планеты: ERFA, процедуры SOFA Международного астрономического союза в виде библиотеки, по лицензии BSD с тремя пунктами (BSD-3-Clause); libnova, по лицензии GNU Lesser General Public License 2.0 или более поздней (LGPL-2.0-or-later).</translation>
    </message>
    <message>
        <source>Qt 6, the toolkit, under the GNU Lesser General Public License 3 (LGPL-3.0-only).</source>
        <translation>Qt 6, графический инструментарий, по лицензии GNU Lesser General Public License 3 (LGPL-3.0-only).</translation>
    </message>
    <message>
        <source>Liberation Sans 2.1.5, the font, under the SIL Open Font License 1.1 (OFL-1.1).</source>
        <translation>Liberation Sans 2.1.5, шрифт, по лицензии SIL Open Font License 1.1 (OFL-1.1).</translation>
    </message>
</context>
<context>
    <name>DayOfSky</name>
    <message>
        <source>sunset %1</source>
        <translation>закат %1</translation>
    </message>
    <message>
        <source>dusk %1</source>
        <translation>конец сумерек %1</translation>
    </message>
    <message>
        <source>dawn %1</source>
        <translation>начало сумерек %1</translation>
    </message>
    <message>
        <source>sunrise %1</source>
        <translation>восход %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>never rises</source>
        <translation>не восходит</translation>
    </message>
    <message>
        <source>rises %1</source>
        <translation>восходит %1</translation>
    </message>
    <message>
        <source>highest %1 at %2</source>
        <translation>выше всего %1 на %2</translation>
    </message>
    <message>
        <source>sets %1</source>
        <translation>заходит %1</translation>
    </message>
    <message>
        <source>never sets</source>
        <translation>не заходит</translation>
    </message>
    <message>
        <source>today %1</source>
        <translation>сегодня %1</translation>
    </message>
    <message>
        <source>tomorrow %1</source>
        <translation>завтра %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>new</source>
        <translation>новолуние</translation>
    </message>
    <message>
        <source>full</source>
        <translation>полнолуние</translation>
    </message>
    <message>
        <source>waxing crescent</source>
        <translation>растущий серп</translation>
    </message>
    <message>
        <source>waning crescent</source>
        <translation>убывающий серп</translation>
    </message>
    <message>
        <source>first quarter</source>
        <translation>первая четверть</translation>
    </message>
    <message>
        <source>last quarter</source>
        <translation>последняя четверть</translation>
    </message>
    <message>
        <source>waxing gibbous</source>
        <translation>растущая Луна</translation>
    </message>
    <message>
        <source>waning gibbous</source>
        <translation>убывающая Луна</translation>
    </message>
    <message>
        <source>%1, %2% lit</source>
        <extracomment>The Moon&apos;s phase and lit fraction: &quot;waxing crescent, 23% lit&quot;.</extracomment>
        <translation>%1, освещено %2 %</translation>
    </message>
    <message>
        <source>N</source>
        <translation>С</translation>
    </message>
    <message>
        <source>NNE</source>
        <translation>ССВ</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>СВ</translation>
    </message>
    <message>
        <source>ENE</source>
        <translation>ВСВ</translation>
    </message>
    <message>
        <source>E</source>
        <translation>В</translation>
    </message>
    <message>
        <source>ESE</source>
        <translation>ВЮВ</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>ЮВ</translation>
    </message>
    <message>
        <source>SSE</source>
        <translation>ЮЮВ</translation>
    </message>
    <message>
        <source>S</source>
        <translation>Ю</translation>
    </message>
    <message>
        <source>SSW</source>
        <translation>ЮЮЗ</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>ЮЗ</translation>
    </message>
    <message>
        <source>WSW</source>
        <translation>ЗЮЗ</translation>
    </message>
    <message>
        <source>W</source>
        <translation>З</translation>
    </message>
    <message>
        <source>WNW</source>
        <translation>ЗСЗ</translation>
    </message>
    <message>
        <source>NW</source>
        <translation>СЗ</translation>
    </message>
    <message>
        <source>NNW</source>
        <translation>ССЗ</translation>
    </message>
</context>
<context>
    <name>DeepSky</name>
    <message>
        <source>open cluster</source>
        <translation>рассеянное скопление</translation>
    </message>
    <message>
        <source>globular cluster</source>
        <translation>шаровое скопление</translation>
    </message>
    <message>
        <source>nebula</source>
        <translation>туманность</translation>
    </message>
    <message>
        <source>planetary nebula</source>
        <translation>планетарная туманность</translation>
    </message>
    <message>
        <source>galaxy</source>
        <translation>галактика</translation>
    </message>
    <message>
        <source>star group</source>
        <translation>группа звёзд</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <extracomment>An object&apos;s size, its long axis by its short one, in arcminutes: &quot;190′ × 60′&quot;.</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>the eye</source>
        <translation>невооружённый глаз</translation>
    </message>
    <message>
        <source>binoculars</source>
        <translation>бинокль</translation>
    </message>
    <message>
        <source>a telescope</source>
        <translation>телескоп</translation>
    </message>
    <message>
        <source>Deep-sky objects at least %1° high while it is dark (the Sun below −18°, or −12° where it gets no darker), by magnitude plus one for each air mass above the first at their highest: the eye to magnitude %2, binoculars to %3, a telescope beyond.</source>
        <translation>Объекты глубокого неба не ниже %1° в темноте (Солнце ниже −18°, или −12°, где темнее не бывает), по звёздной величине плюс единица на каждую воздушную массу сверх первой в их наивысшей точке: глаз до величины %2, бинокль до %3, дальше телескоп.</translation>
    </message>
</context>
<context>
    <name>Failures</name>
    <message>
        <source>there is not enough memory</source>
        <translation>недостаточно памяти</translation>
    </message>
    <message>
        <source>That could not be done: %1. The window is as it was before.</source>
        <translation>Это не удалось: %1. Окно осталось прежним.</translation>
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
        <translation>ваше место</translation>
    </message>
    <message>
        <source>1. Print at actual size (no “fit to page”): the wheel&apos;s outer circle is 179.6 mm across.</source>
        <translation>1. Печатайте в натуральную величину (без «по размеру страницы»): внешний круг диска — 179,6 мм.</translation>
    </message>
    <message>
        <source>2. Cut the wheel out along its outer circle. Glue it on thin card if you like.</source>
        <translation>2. Вырежьте диск по внешнему кругу. При желании наклейте его на тонкий картон.</translation>
    </message>
    <message>
        <source>3. Pierce both pivots (the crosses at the centres) for a paper fastener.</source>
        <translation>3. Проколите обе оси (кресты в центрах) для скрепки-гвоздика.</translation>
    </message>
    <message>
        <source>4. The date ring marks local mean midnight at the start of each day.</source>
        <translation>4. Кольцо дат отмечает местную среднюю полночь в начале каждого дня.</translation>
    </message>
    <message>
        <source>1. Cut the holder out along its outer circle, then cut out the sky window along its outline, leaving
    the small disc round the pivot and the bridge that holds it (the window goes round them).</source>
        <translation>1. Вырежьте накладку по внешнему кругу, затем окно неба по его контуру, оставив
    маленький кружок вокруг оси и перемычку, которая его держит (окно огибает их).</translation>
    </message>
    <message>
        <source>2. Lay the holder on the wheel, pivots on each other, and join them with a paper fastener.</source>
        <translation>2. Положите накладку на диск, ось на ось, и скрепите их скрепкой-гвоздиком.</translation>
    </message>
    <message>
        <source>3. Turn the wheel until the date stands against the hour on the holder&apos;s rim: the window shows the sky
    at that date and hour, held overhead with the letters toward the directions they name.</source>
        <translation>3. Поворачивайте диск, пока дата не встанет напротив часа на краю накладки: окно покажет небо
    в эту дату и час, если держать карту над головой буквами к названным ими сторонам.</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>до %1</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>с %1</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source> and </source>
        <translation> и </translation>
    </message>
    <message>
        <source>Quorvel planisphere: the star wheel (page 1 of 2)</source>
        <translation>Планисфера Quorvel: звёздный диск (страница 1 из 2)</translation>
    </message>
    <message>
        <source>Quorvel planisphere: the holder (page 2 of 2)</source>
        <translation>Планисфера Quorvel: накладка (страница 2 из 2)</translation>
    </message>
    <message>
        <source>Quorvel planisphere for %1, %2</source>
        <translation>Планисфера Quorvel для %1, %2</translation>
    </message>
    <message>
        <source>The star wheel on the left, the holder on the right, at actual size.</source>
        <translation>Слева звёздный диск, справа накладка, в натуральную величину.</translation>
    </message>
    <message>
        <source>    The thick bar outside it is the stretch of the year on %1, with a line across the ring
    where the clocks change.</source>
        <extracomment>Each line break starts a printed line; a line too long for the page is broken again.</extracomment>
        <translation>    Толстая полоса снаружи — часть года на времени %1; линия поперёк кольца
    отмечает перевод часов.</translation>
    </message>
    <message>
        <source>    %1 keeps %2 all through %3.</source>
        <translation>    %1 весь %3 год остаётся на времени %2.</translation>
    </message>
    <message>
        <source>4. The hours are the clocks of %1 (%2) at this longitude: they stand %3 min behind local mean time.</source>
        <translation>4. Часы — время %1 (%2) на этой долготе: оно отстаёт от местного среднего времени на %3 мин.</translation>
    </message>
    <message>
        <source>4. The hours are the clocks of %1 (%2) at this longitude: they stand %3 min ahead of local mean time.</source>
        <translation>4. Часы — время %1 (%2) на этой долготе: оно опережает местное среднее время на %3 мин.</translation>
    </message>
    <message>
        <source>    On %1 (%2 %3, the bar round the wheel&apos;s dates) read the inner, slanted hours.</source>
        <translation>    Во время %1 (%2 %3, полоса вокруг дат диска) читайте внутренние, наклонные часы.</translation>
    </message>
    <message>
        <source>the file must be a .pdf or .svg file</source>
        <translation>файл должен быть файлом .pdf или .svg</translation>
    </message>
    <message>
        <source>the file cannot be written: %1</source>
        <translation>файл не удаётся записать: %1</translation>
    </message>
</context>
<context>
    <name>KitPrinting</name>
    <message>
        <source>Quorvel planisphere</source>
        <translation>Планисфера Quorvel</translation>
    </message>
    <message>
        <source>export kit</source>
        <translation>экспорт планисферы для печати</translation>
    </message>
    <message>
        <source>The kit is written to %1. Print it at actual size, with no “fit to page”.</source>
        <translation>Планисфера записана в %1. Печатайте её в натуральную величину, без «подгонки под размер страницы».</translation>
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
        <translation>изображение не удаётся создать</translation>
    </message>
    <message>
        <source>--screenshot %1: the file cannot be written: %2</source>
        <translation>--screenshot %1: файл не удаётся записать: %2</translation>
    </message>
    <message>
        <source>--screenshot FILE.png draws the window into a file and --list prints the stars without one</source>
        <translation>--screenshot FILE.png рисует окно в файл, а --list выводит звёзды без дисплея</translation>
    </message>
    <message>
        <source>the Wayland display %1</source>
        <translation>дисплей Wayland %1</translation>
    </message>
    <message>
        <source>the X display %1</source>
        <translation>дисплей X %1</translation>
    </message>
    <message>
        <source>the display</source>
        <translation>дисплей</translation>
    </message>
    <message>
        <source>%1 cannot be reached; %2</source>
        <translation>%1 недоступен; %2</translation>
    </message>
    <message>
        <source>the output could not be written: %1</source>
        <translation>вывод не удалось записать: %1</translation>
    </message>
    <message>
        <source>no display found (DISPLAY and WAYLAND_DISPLAY are unset); %1</source>
        <translation>дисплей не найден (DISPLAY и WAYLAND_DISPLAY не заданы); %1</translation>
    </message>
</context>
<context>
    <name>MomentSky</name>
    <message>
        <source>rises next %1</source>
        <translation>следующий восход %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>magnitude %1</source>
        <translation>звёздная величина %1</translation>
    </message>
    <message>
        <source>day</source>
        <translation>день</translation>
    </message>
    <message>
        <source>civil twilight</source>
        <translation>гражданские сумерки</translation>
    </message>
    <message>
        <source>nautical twilight</source>
        <translation>навигационные сумерки</translation>
    </message>
    <message>
        <source>astronomical twilight</source>
        <translation>астрономические сумерки</translation>
    </message>
    <message>
        <source>night</source>
        <translation>ночь</translation>
    </message>
    <message>
        <source>alt %1°, az %2° %3</source>
        <translation>выс. %1°, аз. %2° %3</translation>
    </message>
    <message>
        <source>below the horizon (%1)</source>
        <translation>под горизонтом (%1)</translation>
    </message>
</context>
<context>
    <name>PlaceSettings</name>
    <message>
        <source>a latitude from -90 to 90 degrees (negative south), or with N or S, such as 33.9S</source>
        <translation>широта от -90 до 90 градусов (южная отрицательная) или с N или S, например 33.9S</translation>
    </message>
    <message>
        <source>a longitude from -180 to 180 degrees (negative west), or with E or W, such as 151.2E</source>
        <translation>долгота от -180 до 180 градусов (западная отрицательная) или с E или W, например 151.2E</translation>
    </message>
    <message>
        <source>one of %1 places by a name (Munich, München), with its state or country after a comma (Portland, Maine; Sydney, Canada or Sydney, CA), a time zone (Europe/Lisbon), or a latitude and longitude (51.5, -0.12)</source>
        <translation>одно из %1 мест по названию (Munich, München), со штатом, областью или страной после запятой (Portland, Maine; Sydney, Canada или Sydney, CA), часовой пояс (Europe/Lisbon) или широта и долгота (51.5, -0.12)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>the kept place cannot be read: %1 is not a latitude from -90 to 90 degrees; the default place is shown, and the kept one is left as it is</source>
        <translation>сохранённое место не читается: %1 — не широта от -90 до 90 градусов; показано место по умолчанию, сохранённое оставлено как есть</translation>
    </message>
    <message>
        <source>the kept longitude cannot be read: %1 is not a longitude from -180 to 180 degrees; the place is shown at %2 degrees</source>
        <translation>сохранённая долгота не читается: %1 — не долгота от -180 до 180 градусов; место показано на %2 градусах</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which is not a regular file</source>
        <translation>%1 — ссылка на %2, который не является обычным файлом</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>ничто</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 — не обычный файл</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>не удалось записать %1</translation>
    </message>
</context>
<context>
    <name>SkyState</name>
    <message>
        <source>sidereal time %1:%2</source>
        <translation>звёздное время %1:%2</translation>
    </message>
    <message>
        <source>The sky at %1, %2 (Sky → date and time… sets an instant)</source>
        <translation>Небо в месте %1, %2 (Небо → дата и время… задаёт момент)</translation>
    </message>
    <message>
        <source>The sky of %1 at %2, %3</source>
        <translation>Небо %1 в месте %2, %3</translation>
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
        <translation>%1 в созвездии %2</translation>
    </message>
    <message>
        <source>magnitude %1</source>
        <translation>звёздная величина %1</translation>
    </message>
    <message>
        <source>%1 (constellation)</source>
        <translation>созвездие %1</translation>
    </message>
    <message>
        <source>alt %1, az %2 %3</source>
        <extracomment>Where a star stands: its altitude, its azimuth and the compass point of it.</extracomment>
        <translation>высота %1, азимут %2 %3</translation>
    </message>
    <message>
        <source>below the horizon (%1)</source>
        <translation>под горизонтом (%1)</translation>
    </message>
</context>
<context>
    <name>TDateTimeDialog</name>
    <message>
        <source>date and time</source>
        <translation>дата и время</translation>
    </message>
    <message>
        <source>&amp;now</source>
        <translation>&amp;сейчас</translation>
    </message>
    <message>
        <source>&amp;date</source>
        <translation>&amp;дата</translation>
    </message>
    <message>
        <source>&amp;time</source>
        <translation>&amp;время</translation>
    </message>
    <message>
        <source>time &amp;zone</source>
        <translation>часовой &amp;пояс</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2; or choose one of the list.</source>
        <translation>«%1»: %2; или выберите из списка.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2.</source>
        <translation>«%1»: %2.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 happens twice in %2. Which one?</source>
        <translation>%1 наступает в %2 дважды. Какое из двух?</translation>
    </message>
    <message>
        <source>the first, %1</source>
        <translation>первое, %1</translation>
    </message>
    <message>
        <source>the second, %1</source>
        <translation>второе, %1</translation>
    </message>
    <message>
        <source>time zone</source>
        <translation>часовой пояс</translation>
    </message>
    <message>
        <source>time zones</source>
        <translation>часовые пояса</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>move 1 degree at a time</source>
        <translation>повернуть на 1°</translation>
    </message>
    <message>
        <source>File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>close</source>
        <translation>выход</translation>
    </message>
    <message>
        <source>&amp;print…</source>
        <translation>&amp;печать…</translation>
    </message>
    <message>
        <source>&amp;export kit…</source>
        <translation>&amp;экспорт планисферы…</translation>
    </message>
    <message>
        <source>&amp;Sky</source>
        <translation>&amp;Небо</translation>
    </message>
    <message>
        <source>&amp;place…</source>
        <translation>&amp;место…</translation>
    </message>
    <message>
        <source>&amp;date and time…</source>
        <translation>&amp;дата и время…</translation>
    </message>
    <message>
        <source>&amp;now</source>
        <translation>&amp;сейчас</translation>
    </message>
    <message>
        <source>&amp;follow the clock</source>
        <translation>следовать за &amp;часами</translation>
    </message>
    <message>
        <source>&amp;what is up…</source>
        <translation>что &amp;видно…</translation>
    </message>
    <message>
        <source>night &amp;colours</source>
        <translation>&amp;ночные цвета</translation>
    </message>
    <message>
        <source>&amp;tonight…</source>
        <translation>&amp;этой ночью…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>about</source>
        <translation>о программе</translation>
    </message>
    <message>
        <source>&amp;language</source>
        <translation>&amp;язык</translation>
    </message>
    <message>
        <source>the system&apos;s</source>
        <translation>системный</translation>
    </message>
    <message>
        <source>Quorvel will speak %1 from its next start.</source>
        <translation>Со следующего запуска Quorvel будет говорить на языке: %1.</translation>
    </message>
    <message>
        <source>by the Quorvel team</source>
        <translation>от команды Quorvel</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>The window shows your choice, but it could not be kept for the next start: %1.</source>
        <translation>Окно показывает ваш выбор, но сохранить его до следующего запуска не удалось: %1.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Сведения</translation>
    </message>
    <message>
        <source>%1 (c) 2026 The Quorvel team</source>
        <translation>%1 (c) 2026 команда Quorvel</translation>
    </message>
    <message>
        <source>alt %1°, az %2° %3</source>
        <translation>выс. %1°, аз. %2° %3</translation>
    </message>
    <message>
        <source>magnitude %1</source>
        <translation>звёздная величина %1</translation>
    </message>
    <message>
        <source>below the horizon (%1)</source>
        <translation>под горизонтом (%1)</translation>
    </message>
    <message>
        <source>star</source>
        <translation>звезда</translation>
    </message>
    <message>
        <source>moon</source>
        <translation>луна</translation>
    </message>
    <message>
        <source>planet</source>
        <translation>планета</translation>
    </message>
    <message>
        <source>N</source>
        <translation>С</translation>
    </message>
    <message>
        <source>E</source>
        <translation>В</translation>
    </message>
    <message>
        <source>W</source>
        <translation>З</translation>
    </message>
    <message>
        <source>S</source>
        <translation>Ю</translation>
    </message>
    <message>
        <source>deep s&amp;ky</source>
        <translation>объекты дальнего &amp;космоса</translation>
    </message>
    <message>
        <source>zoom &amp;in</source>
        <translation>&amp;крупнее</translation>
    </message>
    <message>
        <source>zoom &amp;out</source>
        <translation>&amp;мельче</translation>
    </message>
    <message>
        <source>&amp;actual size</source>
        <translation>&amp;обычный размер</translation>
    </message>
    <message>
        <source>&amp;credits and licences…</source>
        <translation>&amp;источники и лицензии…</translation>
    </message>
    <message>
        <source>sky chart</source>
        <translation>карта неба</translation>
    </message>
    <message>
        <source>turns the chart one degree: four minutes later, or a day earlier at the same hour</source>
        <translation>поворачивает карту на один градус: на четыре минуты позже или на день раньше в тот же час</translation>
    </message>
    <message>
        <source>turn of the chart</source>
        <translation>поворот карты</translation>
    </message>
    <message>
        <source>sky window</source>
        <translation>окно неба</translation>
    </message>
    <message>
        <source>ring of the chosen star</source>
        <translation>кольцо выбранной звезды</translation>
    </message>
    <message>
        <source>the Sun, the Moon and the planets</source>
        <translation>Солнце, Луна и планеты</translation>
    </message>
    <message>
        <source>the chart in small</source>
        <translation>карта в уменьшенном виде</translation>
    </message>
    <message>
        <source>menu bar</source>
        <translation>строка меню</translation>
    </message>
    <message>
        <source>language</source>
        <extracomment>The Sky menu&apos;s submenu, as a screen reader names it.</extracomment>
        <translation>язык</translation>
    </message>
    <message>
        <source>credits and licences</source>
        <translation>источники и лицензии</translation>
    </message>
</context>
<context>
    <name>TPlaceDialog</name>
    <message>
        <source>place</source>
        <translation>место</translation>
    </message>
    <message>
        <source>a city, town or time zone; Enter takes the first match</source>
        <translation>город, посёлок или часовой пояс; Enter выбирает первое совпадение</translation>
    </message>
    <message>
        <source>search a city, town or time zone</source>
        <translation>поиск города, посёлка или часового пояса</translation>
    </message>
    <message>
        <source>&amp;search:</source>
        <translation>&amp;поиск:</translation>
    </message>
    <message>
        <source>cities</source>
        <translation>города</translation>
    </message>
    <message>
        <source>&amp;cities:</source>
        <translation>&amp;города:</translation>
    </message>
    <message>
        <source>l&amp;atitude (degrees, north positive)</source>
        <translation>&amp;широта (градусы, север положительный)</translation>
    </message>
    <message>
        <source>l&amp;ongitude (degrees, east positive)</source>
        <translation>д&amp;олгота (градусы, восток положительный)</translation>
    </message>
    <message>
        <source>&amp;default place</source>
        <translation>место по &amp;умолчанию</translation>
    </message>
    <message>
        <source>not a place yet</source>
        <translation>пока не место</translation>
    </message>
    <message>
        <source>No city, town or time zone matches &quot;%1&quot;: type %2.</source>
        <translation>Ни один город, посёлок или часовой пояс не подходит к «%1»: введите %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not %2.</source>
        <translation>«%1» — не %2.</translation>
    </message>
    <message>
        <source>No city, town or time zone matches &quot;%1&quot;: did you mean %2? Else type %3.</source>
        <translation>Ни один город, посёлок или часовой пояс не подходит к «%1»: возможно, имелось в виду %2? Иначе введите %3.</translation>
    </message>
</context>
<context>
    <name>TSkyList</name>
    <message>
        <source>what is up</source>
        <translation>что видно</translation>
    </message>
    <message>
        <source>&amp;filter:</source>
        <translation>&amp;фильтр:</translation>
    </message>
    <message>
        <source>filter the list by name or constellation</source>
        <translation>фильтр списка по имени или созвездию</translation>
    </message>
    <message>
        <source>stars and constellations above the horizon</source>
        <translation>звёзды и созвездия над горизонтом</translation>
    </message>
    <message>
        <source>clear the filter</source>
        <translation>очистить фильтр</translation>
    </message>
</context>
<context>
    <name>TSkyListModel</name>
    <message>
        <source>%1 (constellation)</source>
        <translation>созвездие %1</translation>
    </message>
    <message>
        <source>hip</source>
        <translation>HIP</translation>
    </message>
    <message>
        <source>name</source>
        <translation>имя</translation>
    </message>
    <message>
        <source>magnitude</source>
        <translation>величина</translation>
    </message>
    <message>
        <source>altitude</source>
        <translation>высота</translation>
    </message>
    <message>
        <source>azimuth</source>
        <translation>азимут</translation>
    </message>
</context>
<context>
    <name>TTonight</name>
    <message>
        <source>tonight</source>
        <translation>этой ночью</translation>
    </message>
    <message>
        <source>The night of %1 to %2 at %3; times on the clocks of %4 (%5)</source>
        <translation>Ночь с %1 на %2, %3; время по часам %4 (%5)</translation>
    </message>
    <message>
        <source>the Sun and the twilights</source>
        <translation>Солнце и сумерки</translation>
    </message>
    <message>
        <source>evening</source>
        <translation>вечер</translation>
    </message>
    <message>
        <source>morning</source>
        <translation>утро</translation>
    </message>
    <message>
        <source>sunset, sunrise</source>
        <translation>закат, восход</translation>
    </message>
    <message>
        <source>civil twilight ends, begins</source>
        <translation>конец, начало гражданских сумерек</translation>
    </message>
    <message>
        <source>nautical twilight</source>
        <translation>навигационные сумерки</translation>
    </message>
    <message>
        <source>astronomical twilight</source>
        <translation>астрономические сумерки</translation>
    </message>
    <message>
        <source>not that dark</source>
        <translation>не так темно</translation>
    </message>
    <message>
        <source>dark all night</source>
        <translation>темно всю ночь</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>the Moon and the planets tonight</source>
        <translation>Луна и планеты этой ночью</translation>
    </message>
    <message>
        <source>rises</source>
        <translation>восход</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>кульминация</translation>
    </message>
    <message>
        <source>sets</source>
        <translation>заход</translation>
    </message>
    <message>
        <source>after dark</source>
        <translation>в темноте</translation>
    </message>
    <message>
        <source>never rises</source>
        <translation>не восходит</translation>
    </message>
    <message>
        <source>never sets</source>
        <translation>не заходит</translation>
    </message>
    <message>
        <source>%1 at %2°</source>
        <translation>%1 на %2°</translation>
    </message>
    <message>
        <source>visible %1–%2</source>
        <translation>видна %1–%2</translation>
    </message>
    <message>
        <source>not up after dark</source>
        <translation>не над горизонтом в темноте</translation>
    </message>
    <message>
        <source>Rising, culmination and setting from noon to noon.</source>
        <translation>Восход, кульминация и заход с полудня до полудня.</translation>
    </message>
    <message>
        <source>Dark enough for the planets (the Sun below −12°) from %1 to %2.</source>
        <translation>Достаточно темно для планет (Солнце ниже −12°) с %1 до %2.</translation>
    </message>
    <message>
        <source>The Sun stays above −12°: no dark night.</source>
        <translation>Солнце остаётся выше −12°: тёмной ночи нет.</translation>
    </message>
    <message>
        <source>the best deep-sky objects tonight</source>
        <translation>лучшие объекты глубокого неба этой ночью</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>вид</translation>
    </message>
    <message>
        <source>magnitude</source>
        <translation>величина</translation>
    </message>
    <message>
        <source>highest in the dark</source>
        <translation>выше всего в темноте</translation>
    </message>
    <message>
        <source>for</source>
        <translation>для</translation>
    </message>
    <message>
        <source>No dark night for the deep sky.</source>
        <translation>Нет тёмной ночи для глубокого неба.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>the Sun does not set</source>
        <translation>Солнце не заходит</translation>
    </message>
    <message>
        <source>the Sun does not rise</source>
        <translation>Солнце не восходит</translation>
    </message>
    <message>
        <source>in binoculars %1–%2</source>
        <translation>в бинокль %1–%2</translation>
    </message>
    <message>
        <source>in a telescope %1–%2</source>
        <translation>в телескоп %1–%2</translation>
    </message>
    <message>
        <source>After dark: at least %1° above the horizon while the Sun is more than 12° below it; visible to the eye at magnitude %2 or brighter, in binoculars to %3 (Uranus), else in a telescope (Neptune).</source>
        <translation>В темноте: не ниже %1° над горизонтом, пока Солнце больше чем на 12° под ним; видно глазом до %2 звёздной величины, в бинокль до %3 (Уран), иначе в телескоп (Нептун).</translation>
    </message>
</context>
<context>
    <name>ZoneNames</name>
    <message>
        <source>keeps summer time (%1)</source>
        <translation>переходит на летнее время (%1)</translation>
    </message>
    <message>
        <source>, and </source>
        <translation> и </translation>
    </message>
    <message>
        <source>keeps no summer time (%1)</source>
        <translation>не переходит на летнее время (%1)</translation>
    </message>
    <message>
        <source>%1 names the clocks of more than one offset: %2; give the zone meant</source>
        <translation>%1 обозначает часы с разным смещением: %2; укажите нужный пояс</translation>
    </message>
    <message>
        <source>%1: taken as %2, which %3</source>
        <translation>%1: взят как %2, который %3</translation>
    </message>
    <message>
        <source>%1: the time zone of %1, %2</source>
        <translation>%1: часовой пояс страны %1, %2</translation>
    </message>
    <message>
        <source>%1 has %2 time zones, such as %3; give one of them, or a city</source>
        <translation>%1: часовых поясов — %2, например %3; укажите один из них или город</translation>
    </message>
    <message>
        <source>give an IANA name such as Europe/Berlin, a city such as Berlin, or an offset from UTC such as UTC+3 or UTC-05:30</source>
        <translation>укажите имя IANA, например Europe/Berlin, город, например Berlin, или смещение от UTC, например UTC+3 или UTC-05:30</translation>
    </message>
    <message>
        <source>not a time zone of the system&apos;s database: %1</source>
        <translation>не часовой пояс из базы данных системы: %1</translation>
    </message>
    <message>
        <source>no time zone given: %1</source>
        <translation>часовой пояс не указан: %1</translation>
    </message>
    <message>
        <source>%1: the time zone of %2, %3</source>
        <translation>%1: часовой пояс города %2, %3</translation>
    </message>
    <message>
        <source>%1 is %2 (the database&apos;s Etc/GMT names count hours west of Greenwich)</source>
        <translation>%1 — это %2 (имена Etc/GMT в базе данных считают часы к западу от Гринвича)</translation>
    </message>
    <message>
        <source>%1: taken as %2</source>
        <translation>%1: понято как %2</translation>
    </message>
</context>
</TS>
