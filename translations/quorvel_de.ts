<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ChartAccessible</name>
    <message>
        <source>overhead</source>
        <translation>fast im Zenit</translation>
    </message>
    <message>
        <source>in the north</source>
        <translation>im Norden</translation>
    </message>
    <message>
        <source>in the north-east</source>
        <translation>im Nordosten</translation>
    </message>
    <message>
        <source>in the east</source>
        <translation>im Osten</translation>
    </message>
    <message>
        <source>in the south-east</source>
        <translation>im Südosten</translation>
    </message>
    <message>
        <source>in the south</source>
        <translation>im Süden</translation>
    </message>
    <message>
        <source>in the south-west</source>
        <translation>im Südwesten</translation>
    </message>
    <message>
        <source>in the west</source>
        <translation>im Westen</translation>
    </message>
    <message>
        <source>in the north-west</source>
        <translation>im Nordwesten</translation>
    </message>
    <message>
        <source>low %1</source>
        <extracomment>How high a star or planet stands, then where: &quot;low in the south-east&quot;.</extracomment>
        <translation>tief %1</translation>
    </message>
    <message>
        <source>halfway up %1</source>
        <translation>auf halber Höhe %1</translation>
    </message>
    <message>
        <source>high %1</source>
        <translation>hoch %1</translation>
    </message>
    <message>
        <source>d MMMM</source>
        <extracomment>The day and month a screen reader says for a turn of the chart, as a date format (&quot;15 February&quot;).</extracomment>
        <translation>d. MMMM</translation>
    </message>
    <message>
        <source>%1, 9 PM</source>
        <extracomment>The date against the chart&apos;s 9PM mark: &quot;15 February, 9 PM&quot;.</extracomment>
        <translation>%1, 21 Uhr</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>The date and hour, then the place chosen: &quot;15 February, 9 PM at Berlin&quot;.</extracomment>
        <translation>%1 in %2</translation>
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
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 does not exist in %2: the clocks jump ahead %3, from %4 to %5 that day; choose %6 or earlier, or %5 or later</source>
        <translation>%1 gibt es in %2 nicht: die Uhren springen an diesem Tag um %3 vor, von %4 auf %5; wählen Sie %6 oder früher oder %5 oder später</translation>
    </message>
    <message>
        <source>%1 does not exist in %2: the clocks jump ahead %3, from %4 to %5; choose %6 or earlier, or %5 or later</source>
        <translation>%1 gibt es in %2 nicht: die Uhren springen um %3 vor, von %4 auf %5; wählen Sie %6 oder früher oder %5 oder später</translation>
    </message>
    <message>
        <source>%1 happens twice in %2: first at %3 (%4 UTC), then at %5 (%6 UTC); give the time in UTC to choose one</source>
        <translation>%1 kommt in %2 zweimal vor: zuerst bei %3 (%4 UTC), dann bei %5 (%6 UTC); geben Sie die Zeit in UTC an, um eine zu wählen</translation>
    </message>
    <message>
        <source>%1 does not exist: years run from 0001 to 9999</source>
        <translation>%1 gibt es nicht: Jahre reichen von 0001 bis 9999</translation>
    </message>
    <message>
        <source>%1 does not exist: months run from 01 to 12</source>
        <translation>%1 gibt es nicht: Monate reichen von 01 bis 12</translation>
    </message>
    <message>
        <source>%1 does not exist: %2 %3 has %4 days</source>
        <translation>%1 gibt es nicht: %2 %3 hat %4 Tage</translation>
    </message>
    <message>
        <source>%1 is not a time of day: times run from 00:00 to 23:59</source>
        <translation>%1 ist keine Uhrzeit: Uhrzeiten reichen von 00:00 bis 23:59</translation>
    </message>
    <message>
        <source>expected a date and time as &quot;YYYY-MM-DD HH:MM&quot; (or with T between them), such as &quot;2026-12-24 21:00&quot;</source>
        <translation>erwartet: Datum und Uhrzeit als „JJJJ-MM-TT HH:MM“ (oder mit T dazwischen), etwa „2026-12-24 21:00“</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A planisphere: a turning star chart for any date, hour and latitude.</source>
        <translation>Eine drehbare Sternkarte für jedes Datum, jede Uhrzeit und jede geografische Breite.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Zeigt diese Hilfe und beendet sich.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Zeigt die Version und beendet sich.</translation>
    </message>
    <message>
        <source>The latitude in degrees, negative south, or with N or S (33.9S).</source>
        <translation>Die geografische Breite in Grad, südlich negativ, oder mit N oder S (33.9S).</translation>
    </message>
    <message>
        <source>The longitude in degrees, negative west, or with E or W (151.2E).</source>
        <translation>Die geografische Länge in Grad, westlich negativ, oder mit E oder W (151.2E).</translation>
    </message>
    <message>
        <source>A city or town, the largest of that name, or with its country to tell namesakes apart (&quot;Sydney, Canada&quot; or &quot;Sydney, CA&quot;), or a time zone (Europe/Lisbon): its latitude, longitude and zone. Case and accents do not matter (Zurich, tromso).</source>
        <translation>Eine Stadt oder ein Ort, der größte dieses Namens oder mit seinem Land, um gleichnamige zu unterscheiden (&quot;Sydney, Canada&quot; oder &quot;Sydney, CA&quot;), oder eine Zeitzone (Europe/Lisbon): deren Breite, Länge und Zone. Groß- und Kleinschreibung und Akzente spielen keine Rolle (Zurich, tromso).</translation>
    </message>
    <message>
        <source>Draws the window as it shows once the title panel has gone into a PNG file, shows nothing and ends.</source>
        <translation>Zeichnet das Fenster, wie es nach dem Verschwinden der Titeltafel aussieht, in eine PNG-Datei, zeigt nichts an und beendet sich.</translation>
    </message>
    <message>
        <source>The time zone times are read and told in: an IANA name of the system&apos;s database (Europe/Berlin), a city (Berlin: its zone) or an offset from UTC, east positive (UTC+3, UTC-05:30). Without it the place&apos;s zone, else the system&apos;s. Given with no place, the chart&apos;s longitude is that of the zone&apos;s reference city in the zone table (Europe/Berlin: Berlin, 13.37 E), else the zone&apos;s standard offset at 15 degrees an hour.</source>
        <translation>Die Zeitzone, in der Zeiten gelesen und angegeben werden: ein IANA-Name aus der Datenbank des Systems (Europe/Berlin), eine Stadt (Berlin: deren Zone) oder ein Abstand zu UTC, östlich positiv (UTC+3, UTC-05:30). Ohne sie die Zone des Ortes, sonst die des Systems. Ohne Ort ist die Länge der Karte die der Bezugsstadt der Zone in der Zonentabelle (Europe/Berlin: Berlin, 13.37 E), sonst der Standardabstand der Zone zu 15 Grad je Stunde.</translation>
    </message>
    <message>
        <source>The language of the window, the kit and the messages for this run: %1 (without it, the one chosen in the Sky menu, else the system&apos;s).</source>
        <translation>Die Sprache von Fenster, Bastelbogen und Meldungen für diesen Lauf: %1 (ohne sie die im Menü Himmel gewählte, sonst die des Systems).</translation>
    </message>
    <message>
        <source>%1: the program takes no file or other argument (see --help)</source>
        <translation>%1: das Programm nimmt keine Datei und kein anderes Argument (siehe --help)</translation>
    </message>
    <message>
        <source>--place %1: no such city or time zone; expected %2</source>
        <translation>--place %1: keine solche Stadt oder Zeitzone; erwartet: %2</translation>
    </message>
    <message>
        <source>--%1 %2: expected %3</source>
        <translation>--%1 %2: erwartet: %3</translation>
    </message>
    <message>
        <source>--zone %1: %2</source>
        <translation>--zone %1: %2</translation>
    </message>
    <message>
        <source>--language %1: expected one of %2</source>
        <translation>--language %1: erwartet eine von %2</translation>
    </message>
    <message>
        <source>--paper %1: the paper is for --kit, which is not given</source>
        <translation>--paper %1: das Papier gilt für --kit, das nicht angegeben ist</translation>
    </message>
    <message>
        <source>--paper %1: expected a4 or letter</source>
        <translation>--paper %1: erwartet a4 oder letter</translation>
    </message>
    <message>
        <source>%1 %2: the file must be a .%3 file</source>
        <translation>%1 %2: die Datei muss eine .%3-Datei sein</translation>
    </message>
    <message>
        <source>%1 %2: %3 is not a folder that can be written to</source>
        <translation>%1 %2: %3 ist kein Ordner, in den geschrieben werden kann</translation>
    </message>
    <message>
        <source>%1 %2: the file exists and cannot be written</source>
        <translation>%1 %2: die Datei existiert und kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>; did you mean %1?</source>
        <translation>; meinten Sie %1?</translation>
    </message>
    <message>
        <source>\x%1</source>
        <translation>\x%1</translation>
    </message>
    <message>
        <source>Shows the sky of this civil date and time in the zone: &quot;YYYY-MM-DD HH:MM&quot;, years 0001 to 9999. Outside 1900 to 2100 the places and times are less certain than stated (a model of the Earth&apos;s rotation), and a line on standard error says so.</source>
        <translation>Zeigt den Himmel zu diesem bürgerlichen Datum und dieser Uhrzeit in der Zone: „JJJJ-MM-TT HH:MM“, Jahre 0001 bis 9999. Außerhalb von 1900 bis 2100 sind Orte und Zeiten unsicherer als angegeben (ein Modell der Erdrotation); eine Zeile auf der Standardfehlerausgabe sagt das.</translation>
    </message>
    <message>
        <source>Shows the sky of the present moment.</source>
        <translation>Zeigt den Himmel des gegenwärtigen Augenblicks.</translation>
    </message>
    <message>
        <source>Prints the stars of magnitude 4.5 or brighter above the horizon at the place and moment (--at or --now; now without either), brightest first, as tab-separated lines under a header, and ends. Lines starting with # before it say the place, zone and moment used.</source>
        <translation>Gibt die Sterne bis zur Helligkeit 4,5 mag über dem Horizont an Ort und Zeitpunkt aus (--at oder --now; ohne beides jetzt), die hellsten zuerst, als tabulatorgetrennte Zeilen unter einer Kopfzeile, und beendet sich. Zeilen mit # davor nennen Ort, Zone und Zeitpunkt.</translation>
    </message>
    <message>
        <source>Prints where the Sun, the Moon and the planets stand at the place and moment (--at or --now; now without either), their magnitudes and when they rise, culminate and set that day, and the day&apos;s twilights, and ends. Rise and set say &quot;up&quot; or &quot;down&quot; on a day the body (or, for a twilight, the Sun) stays above or below all day, &quot;-&quot; when it does not cross then; lines starting with # say the place, zone and moment used.</source>
        <translation>Gibt aus, wo Sonne, Mond und Planeten an Ort und Zeitpunkt stehen (--at oder --now; ohne beides jetzt), ihre Helligkeiten, wann sie an diesem Tag auf- und untergehen und kulminieren, und die Dämmerungen des Tages, und beendet sich. Auf- und Untergang lauten „up“ oder „down“ an einem Tag, an dem der Körper (bei einer Dämmerung die Sonne) den ganzen Tag über oder unter dem Horizont bleibt, „-“, wenn er ihn dann nicht kreuzt; Zeilen mit # nennen Ort, Zone und Zeitpunkt.</translation>
    </message>
    <message>
        <source>Shows the window and every window it opens in night colours, red on black, for this run.</source>
        <translation>Zeigt das Fenster und jedes Fenster, das es öffnet, in Nachtfarben, Rot auf Schwarz, für diesen Lauf.</translation>
    </message>
    <message>
        <source>Writes the printed planisphere, its star wheel and holder for the place and the year of the moment on the zone&apos;s clocks, into a PDF or SVG file, shows nothing and ends; lines starting with # on standard output say the place, zone, moment and year used.</source>
        <translation>Schreibt die Bastelsternkarte, ihre Sternscheibe und ihren Halter für den Ort und das Jahr des Zeitpunkts nach der Uhrzeit der Zone in eine PDF- oder SVG-Datei, zeigt nichts und beendet sich; Zeilen mit # am Anfang auf der Standardausgabe nennen Ort, Zone, Zeitpunkt und Jahr.</translation>
    </message>
    <message>
        <source>The kit&apos;s paper: a4 or letter (without it, the locale&apos;s).</source>
        <translation>Das Papier der Bastelvorlage: a4 oder letter (ohne Angabe das des Gebietsschemas).</translation>
    </message>
    <message>
        <source>Prints the Messier and bright deep-sky objects above the horizon at the place and moment (--at or --now; now without either), brightest first, and ends.</source>
        <translation>Gibt die Messier-Objekte und hellen Deep-Sky-Objekte über dem Horizont an Ort und Zeitpunkt aus (--at oder --now; ohne beides jetzt), die hellsten zuerst, und beendet sich.</translation>
    </message>
    <message>
        <source>Shows the Milky Way and the clusters, nebulae and galaxies on the chart, for this run.</source>
        <translation>Zeigt die Milchstraße und die Sternhaufen, Nebel und Galaxien auf der Karte, für diesen Lauf.</translation>
    </message>
    <message>
        <source>Leaves the Milky Way and the clusters, nebulae and galaxies off the kit&apos;s star wheel.</source>
        <translation>Lässt die Milchstraße und die Sternhaufen, Nebel und Galaxien auf der Sternscheibe der Bastelvorlage weg.</translation>
    </message>
    <message>
        <source> or .</source>
        <extracomment>Between two kinds of file: &quot;.pdf or .svg&quot;.</extracomment>
        <translation> oder .</translation>
    </message>
    <message>
        <source> (see --help)</source>
        <translation> (siehe --help)</translation>
    </message>
    <message>
        <source>--no-deep-sky: it leaves the deep sky off the kit, and --kit is not given</source>
        <translation>--no-deep-sky: lässt den Deep Sky auf der Bastelvorlage weg, aber --kit ist nicht angegeben</translation>
    </message>
    <message>
        <source>--%1 and --%2: %3</source>
        <translation>--%1 und --%2: %3</translation>
    </message>
    <message>
        <source>give one moment, not both</source>
        <translation>einen Zeitpunkt angeben, nicht beide</translation>
    </message>
    <message>
        <source>--almanac prints the Sun, the Moon and the planets and shows no window; give one</source>
        <translation>--almanac gibt Sonne, Mond und Planeten aus und zeigt kein Fenster; eines angeben</translation>
    </message>
    <message>
        <source>--kit writes the kit in print colours and shows no window; give one</source>
        <translation>--kit schreibt den Bastelbogen in Druckfarben und zeigt kein Fenster; eines angeben</translation>
    </message>
    <message>
        <source>--list-deep-sky prints the deep-sky objects and shows no window; give one</source>
        <translation>--list-deep-sky gibt die Deep-Sky-Objekte aus und zeigt kein Fenster; eines angeben</translation>
    </message>
    <message>
        <source>--list prints the stars and shows no window; give one</source>
        <translation>--list gibt die Sterne aus und zeigt kein Fenster; eines angeben</translation>
    </message>
    <message>
        <source>A country whose zones keep one clock (India) or an abbreviation used at one offset (EST: America/New_York, with its summer time) is taken as that zone, as standard error says; one of several clocks or offsets (IST) is refused with the zones meant.</source>
        <translation>Ein Land, dessen Zonen eine Uhrzeit haben (India), oder eine Abkürzung mit einem einzigen Abstand zu UTC (EST: America/New_York, mit seiner Sommerzeit) wird als diese Zone genommen, wie die Standardfehlerausgabe sagt; eines mit mehreren Uhrzeiten oder Abständen (IST) wird mit den gemeinten Zonen abgelehnt.</translation>
    </message>
</context>
<context>
    <name>Credits</name>
    <message>
        <source>Places: GeoNames geographical database, www.geonames.org, under the Creative Commons Attribution 4.0 licence (CC BY 4.0).</source>
        <translation>Orte: geografische Datenbank GeoNames, www.geonames.org, unter der Lizenz Creative Commons Namensnennung 4.0 (CC BY 4.0).</translation>
    </message>
    <message>
        <source>Stars: XHIP, An Extended Hipparcos Compilation (Anderson &amp; Francis 2012), as packaged with the constellation figures, names and boundaries in the data of d3-celestial 0.7.35, © 2015 Olaf Frohn, under the BSD 3-Clause licence (BSD-3-Clause).</source>
        <translation>Sterne: XHIP, An Extended Hipparcos Compilation (Anderson &amp; Francis 2012), wie sie mit den Sternbildfiguren, -namen und -grenzen in den Daten von d3-celestial 0.7.35 zusammengestellt ist, © 2015 Olaf Frohn, unter der BSD-3-Clause-Lizenz (BSD-3-Clause).</translation>
    </message>
    <message>
        <source>The Sun, Moon and planets: ERFA, the IAU&apos;s SOFA routines as a library, under the BSD 3-Clause licence (BSD-3-Clause); libnova, under the GNU Lesser General Public License 2.0 or later (LGPL-2.0-or-later).</source>
        <translation>Sonne, Mond und Planeten: ERFA, die SOFA-Routinen der IAU als Bibliothek, unter der BSD-3-Clause-Lizenz (BSD-3-Clause); libnova, unter der GNU Lesser General Public License 2.0 oder später (LGPL-2.0-or-later).</translation>
    </message>
    <message>
        <source>Qt 6, the toolkit, under the GNU Lesser General Public License 3 (LGPL-3.0-only).</source>
        <translation>Qt 6, das Toolkit, unter der GNU Lesser General Public License 3 (LGPL-3.0-only).</translation>
    </message>
    <message>
        <source>Liberation Sans 2.1.5, the font, under the SIL Open Font License 1.1 (OFL-1.1).</source>
        <translation>Liberation Sans 2.1.5, die Schrift, unter der SIL Open Font License 1.1 (OFL-1.1).</translation>
    </message>
</context>
<context>
    <name>DayOfSky</name>
    <message>
        <source>sunset %1</source>
        <translation>Sonnenuntergang %1</translation>
    </message>
    <message>
        <source>dusk %1</source>
        <translation>Ende der Dämmerung %1</translation>
    </message>
    <message>
        <source>dawn %1</source>
        <translation>Beginn der Dämmerung %1</translation>
    </message>
    <message>
        <source>sunrise %1</source>
        <translation>Sonnenaufgang %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>never rises</source>
        <translation>geht nie auf</translation>
    </message>
    <message>
        <source>rises %1</source>
        <translation>geht auf %1</translation>
    </message>
    <message>
        <source>highest %1 at %2</source>
        <translation>am höchsten %1 mit %2</translation>
    </message>
    <message>
        <source>sets %1</source>
        <translation>geht unter %1</translation>
    </message>
    <message>
        <source>never sets</source>
        <translation>geht nie unter</translation>
    </message>
    <message>
        <source>today %1</source>
        <translation>heute %1</translation>
    </message>
    <message>
        <source>tomorrow %1</source>
        <translation>morgen %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>new</source>
        <translation>Neumond</translation>
    </message>
    <message>
        <source>full</source>
        <translation>Vollmond</translation>
    </message>
    <message>
        <source>waxing crescent</source>
        <translation>zunehmende Sichel</translation>
    </message>
    <message>
        <source>waning crescent</source>
        <translation>abnehmende Sichel</translation>
    </message>
    <message>
        <source>first quarter</source>
        <translation>erstes Viertel</translation>
    </message>
    <message>
        <source>last quarter</source>
        <translation>letztes Viertel</translation>
    </message>
    <message>
        <source>waxing gibbous</source>
        <translation>zunehmender Dreiviertelmond</translation>
    </message>
    <message>
        <source>waning gibbous</source>
        <translation>abnehmender Dreiviertelmond</translation>
    </message>
    <message>
        <source>%1, %2% lit</source>
        <extracomment>The Moon&apos;s phase and lit fraction: &quot;waxing crescent, 23% lit&quot;.</extracomment>
        <translation>%1, %2 % beleuchtet</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>NNE</source>
        <translation>NNO</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>ENE</source>
        <translation>ONO</translation>
    </message>
    <message>
        <source>E</source>
        <translation>O</translation>
    </message>
    <message>
        <source>ESE</source>
        <translation>OSO</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>SSE</source>
        <translation>SSO</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>SSW</source>
        <translation>SSW</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>SW</translation>
    </message>
    <message>
        <source>WSW</source>
        <translation>WSW</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>WNW</source>
        <translation>WNW</translation>
    </message>
    <message>
        <source>NW</source>
        <translation>NW</translation>
    </message>
    <message>
        <source>NNW</source>
        <translation>NNW</translation>
    </message>
</context>
<context>
    <name>DeepSky</name>
    <message>
        <source>open cluster</source>
        <translation>offener Sternhaufen</translation>
    </message>
    <message>
        <source>globular cluster</source>
        <translation>Kugelsternhaufen</translation>
    </message>
    <message>
        <source>nebula</source>
        <translation>Nebel</translation>
    </message>
    <message>
        <source>planetary nebula</source>
        <translation>planetarischer Nebel</translation>
    </message>
    <message>
        <source>galaxy</source>
        <translation>Galaxie</translation>
    </message>
    <message>
        <source>star group</source>
        <translation>Sterngruppe</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <extracomment>An object&apos;s size, its long axis by its short one, in arcminutes: &quot;190′ × 60′&quot;.</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>the eye</source>
        <translation>bloßes Auge</translation>
    </message>
    <message>
        <source>binoculars</source>
        <translation>Fernglas</translation>
    </message>
    <message>
        <source>a telescope</source>
        <translation>Teleskop</translation>
    </message>
    <message>
        <source>Deep-sky objects at least %1° high while it is dark (the Sun below −18°, or −12° where it gets no darker), by magnitude plus one for each air mass above the first at their highest: the eye to magnitude %2, binoculars to %3, a telescope beyond.</source>
        <translation>Deep-Sky-Objekte, die im Dunkeln (die Sonne unter −18°, oder −12°, wo es nicht dunkler wird) mindestens %1° hoch stehen, nach Helligkeit plus eins für jede Luftmasse über der ersten in ihrer größten Höhe: bloßes Auge bis Größe %2, Fernglas bis %3, darüber ein Teleskop.</translation>
    </message>
</context>
<context>
    <name>Failures</name>
    <message>
        <source>there is not enough memory</source>
        <translation>es ist nicht genügend Arbeitsspeicher frei</translation>
    </message>
    <message>
        <source>That could not be done: %1. The window is as it was before.</source>
        <translation>Das ging nicht: %1. Das Fenster ist wie zuvor.</translation>
    </message>
</context>
<context>
    <name>Kit</name>
    <message>
        <source>d MMMM</source>
        <extracomment>The format of a day of the year in the kit&apos;s instructions (Qt&apos;s date format: &quot;d MMMM&quot; is &quot;29 March&quot;).</extracomment>
        <translation>d. MMMM</translation>
    </message>
    <message>
        <source>your place</source>
        <translation>Ihr Ort</translation>
    </message>
    <message>
        <source>1. Print at actual size (no “fit to page”): the wheel&apos;s outer circle is 179.6 mm across.</source>
        <translation>1. In Originalgröße drucken (nicht „an Seite anpassen“): der äußere Kreis der Scheibe misst 179,6 mm.</translation>
    </message>
    <message>
        <source>2. Cut the wheel out along its outer circle. Glue it on thin card if you like.</source>
        <translation>2. Die Scheibe entlang ihres äußeren Kreises ausschneiden. Nach Belieben auf dünnen Karton kleben.</translation>
    </message>
    <message>
        <source>3. Pierce both pivots (the crosses at the centres) for a paper fastener.</source>
        <translation>3. Beide Drehpunkte (die Kreuze in den Mitten) für eine Musterbeutelklammer durchstechen.</translation>
    </message>
    <message>
        <source>4. The date ring marks local mean midnight at the start of each day.</source>
        <translation>4. Der Datumsring markiert die mittlere Ortsmitternacht zu Beginn jedes Tages.</translation>
    </message>
    <message>
        <source>1. Cut the holder out along its outer circle, then cut out the sky window along its outline, leaving
    the small disc round the pivot and the bridge that holds it (the window goes round them).</source>
        <translation>1. Die Deckscheibe entlang ihres äußeren Kreises ausschneiden, dann das Himmelsfenster entlang seines Umrisses;
    die kleine Scheibe um den Drehpunkt und den Steg, der sie hält, stehen lassen (das Fenster geht um sie herum).</translation>
    </message>
    <message>
        <source>2. Lay the holder on the wheel, pivots on each other, and join them with a paper fastener.</source>
        <translation>2. Die Deckscheibe auf die Sternscheibe legen, Drehpunkt auf Drehpunkt, und mit einer Musterbeutelklammer verbinden.</translation>
    </message>
    <message>
        <source>3. Turn the wheel until the date stands against the hour on the holder&apos;s rim: the window shows the sky
    at that date and hour, held overhead with the letters toward the directions they name.</source>
        <translation>3. Die Scheibe drehen, bis das Datum der Uhrzeit am Rand der Deckscheibe gegenübersteht: das Fenster zeigt den Himmel
    zu diesem Datum und dieser Uhrzeit, über den Kopf gehalten, die Buchstaben zu den Richtungen, die sie nennen.</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>bis %1</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>ab %1</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Quorvel planisphere: the star wheel (page 1 of 2)</source>
        <translation>Quorvel-Sternkarte: die Sternscheibe (Seite 1 von 2)</translation>
    </message>
    <message>
        <source>Quorvel planisphere: the holder (page 2 of 2)</source>
        <translation>Quorvel-Sternkarte: die Deckscheibe (Seite 2 von 2)</translation>
    </message>
    <message>
        <source>Quorvel planisphere for %1, %2</source>
        <translation>Quorvel-Sternkarte für %1, %2</translation>
    </message>
    <message>
        <source>The star wheel on the left, the holder on the right, at actual size.</source>
        <translation>Links die Sternscheibe, rechts die Deckscheibe, in Originalgröße.</translation>
    </message>
    <message>
        <source>    The thick bar outside it is the stretch of the year on %1, with a line across the ring
    where the clocks change.</source>
        <extracomment>Each line break starts a printed line; a line too long for the page is broken again.</extracomment>
        <translation>    Der dicke Balken außen ist der Teil des Jahres, in dem %1 gilt, mit einem Strich quer über den Ring
    dort, wo die Uhren umgestellt werden.</translation>
    </message>
    <message>
        <source>    %1 keeps %2 all through %3.</source>
        <translation>    %1 bleibt das ganze Jahr %3 bei %2.</translation>
    </message>
    <message>
        <source>4. The hours are the clocks of %1 (%2) at this longitude: they stand %3 min behind local mean time.</source>
        <translation>4. Die Stunden sind die Uhrzeit von %1 (%2) an dieser Länge: sie gehen %3 min hinter der mittleren Ortszeit.</translation>
    </message>
    <message>
        <source>4. The hours are the clocks of %1 (%2) at this longitude: they stand %3 min ahead of local mean time.</source>
        <translation>4. Die Stunden sind die Uhrzeit von %1 (%2) an dieser Länge: sie gehen %3 min vor der mittleren Ortszeit.</translation>
    </message>
    <message>
        <source>    On %1 (%2 %3, the bar round the wheel&apos;s dates) read the inner, slanted hours.</source>
        <translation>    Solange %1 gilt (%2 %3, der Balken um die Daten der Scheibe), die inneren, schrägen Stunden lesen.</translation>
    </message>
    <message>
        <source>the file must be a .pdf or .svg file</source>
        <translation>die Datei muss eine .pdf- oder .svg-Datei sein</translation>
    </message>
    <message>
        <source>the file cannot be written: %1</source>
        <translation>die Datei kann nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>KitPrinting</name>
    <message>
        <source>Quorvel planisphere</source>
        <translation>Quorvel-Sternkarte</translation>
    </message>
    <message>
        <source>export kit</source>
        <translation>Bastelbogen exportieren</translation>
    </message>
    <message>
        <source>The kit is written to %1. Print it at actual size, with no “fit to page”.</source>
        <translation>Der Bastelbogen ist in %1 geschrieben. Drucken Sie ihn in Originalgröße, ohne „An Seite anpassen“.</translation>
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
        <translation>das Bild kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>--screenshot %1: the file cannot be written: %2</source>
        <translation>--screenshot %1: die Datei kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>--screenshot FILE.png draws the window into a file and --list prints the stars without one</source>
        <translation>--screenshot FILE.png zeichnet das Fenster in eine Datei und --list gibt die Sterne ohne Anzeige aus</translation>
    </message>
    <message>
        <source>the Wayland display %1</source>
        <translation>die Wayland-Anzeige %1</translation>
    </message>
    <message>
        <source>the X display %1</source>
        <translation>die X-Anzeige %1</translation>
    </message>
    <message>
        <source>the display</source>
        <translation>die Anzeige</translation>
    </message>
    <message>
        <source>%1 cannot be reached; %2</source>
        <translation>%1 ist nicht erreichbar; %2</translation>
    </message>
    <message>
        <source>the output could not be written: %1</source>
        <translation>die Ausgabe konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>no display found (DISPLAY and WAYLAND_DISPLAY are unset); %1</source>
        <translation>keine Anzeige gefunden (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt); %1</translation>
    </message>
</context>
<context>
    <name>MomentSky</name>
    <message>
        <source>rises next %1</source>
        <translation>geht als Nächstes auf %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>magnitude %1</source>
        <translation>Helligkeit %1 mag</translation>
    </message>
    <message>
        <source>day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>civil twilight</source>
        <translation>bürgerliche Dämmerung</translation>
    </message>
    <message>
        <source>nautical twilight</source>
        <translation>nautische Dämmerung</translation>
    </message>
    <message>
        <source>astronomical twilight</source>
        <translation>astronomische Dämmerung</translation>
    </message>
    <message>
        <source>night</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>alt %1°, az %2° %3</source>
        <translation>Höhe %1°, Azimut %2° %3</translation>
    </message>
    <message>
        <source>below the horizon (%1)</source>
        <translation>unter dem Horizont (%1)</translation>
    </message>
</context>
<context>
    <name>PlaceSettings</name>
    <message>
        <source>a latitude from -90 to 90 degrees (negative south), or with N or S, such as 33.9S</source>
        <translation>eine Breite von -90 bis 90 Grad (südlich negativ) oder mit N oder S, etwa 33.9S</translation>
    </message>
    <message>
        <source>a longitude from -180 to 180 degrees (negative west), or with E or W, such as 151.2E</source>
        <translation>eine Länge von -180 bis 180 Grad (westlich negativ) oder mit E oder W, etwa 151.2E</translation>
    </message>
    <message>
        <source>one of %1 places by a name (Munich, München), with its state or country after a comma (Portland, Maine; Sydney, Canada or Sydney, CA), a time zone (Europe/Lisbon), or a latitude and longitude (51.5, -0.12)</source>
        <translation>einer von %1 Orten mit Namen (Munich, München), mit Bundesland, Region oder Land nach einem Komma (Portland, Maine; Sydney, Canada oder Sydney, CA), eine Zeitzone (Europe/Lisbon) oder Breite und Länge (51.5, -0.12)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>the kept place cannot be read: %1 is not a latitude from -90 to 90 degrees; the default place is shown, and the kept one is left as it is</source>
        <translation>der gespeicherte Ort kann nicht gelesen werden: %1 ist keine Breite von -90 bis 90 Grad; der Standardort wird gezeigt, der gespeicherte bleibt, wie er ist</translation>
    </message>
    <message>
        <source>the kept longitude cannot be read: %1 is not a longitude from -180 to 180 degrees; the place is shown at %2 degrees</source>
        <translation>die gespeicherte Länge kann nicht gelesen werden: %1 ist keine Länge von -180 bis 180 Grad; der Ort wird bei %2 Grad gezeigt</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which is not a regular file</source>
        <translation>%1 ist ein Link auf %2, das keine reguläre Datei ist</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>SkyState</name>
    <message>
        <source>sidereal time %1:%2</source>
        <translation>Sternzeit %1:%2</translation>
    </message>
    <message>
        <source>The sky at %1, %2 (Sky → date and time… sets an instant)</source>
        <translation>Der Himmel in %1, %2 (Himmel → Datum und Uhrzeit… legt einen Zeitpunkt fest)</translation>
    </message>
    <message>
        <source>The sky of %1 at %2, %3</source>
        <translation>Der Himmel am %1 in %2, %3</translation>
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
        <translation>%1 im Sternbild %2</translation>
    </message>
    <message>
        <source>magnitude %1</source>
        <translation>Helligkeit %1 mag</translation>
    </message>
    <message>
        <source>%1 (constellation)</source>
        <translation>Sternbild %1</translation>
    </message>
    <message>
        <source>alt %1, az %2 %3</source>
        <extracomment>Where a star stands: its altitude, its azimuth and the compass point of it.</extracomment>
        <translation>Höhe %1, Azimut %2 %3</translation>
    </message>
    <message>
        <source>below the horizon (%1)</source>
        <translation>unter dem Horizont (%1)</translation>
    </message>
</context>
<context>
    <name>TDateTimeDialog</name>
    <message>
        <source>date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>&amp;now</source>
        <translation>&amp;jetzt</translation>
    </message>
    <message>
        <source>&amp;date</source>
        <translation>&amp;Datum</translation>
    </message>
    <message>
        <source>&amp;time</source>
        <translation>&amp;Uhrzeit</translation>
    </message>
    <message>
        <source>time &amp;zone</source>
        <translation>&amp;Zeitzone</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2; or choose one of the list.</source>
        <translation>&quot;%1&quot;: %2; oder eine aus der Liste wählen.</translation>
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
        <translation>%1 kommt in %2 zweimal vor. Welche ist gemeint?</translation>
    </message>
    <message>
        <source>the first, %1</source>
        <translation>die erste, %1</translation>
    </message>
    <message>
        <source>the second, %1</source>
        <translation>die zweite, %1</translation>
    </message>
    <message>
        <source>time zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>time zones</source>
        <translation>Zeitzonen</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>move 1 degree at a time</source>
        <translation>1 Grad weiterdrehen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;print…</source>
        <translation>&amp;drucken…</translation>
    </message>
    <message>
        <source>&amp;export kit…</source>
        <translation>Bastelbogen &amp;exportieren…</translation>
    </message>
    <message>
        <source>&amp;Sky</source>
        <translation>Hi&amp;mmel</translation>
    </message>
    <message>
        <source>&amp;place…</source>
        <translation>&amp;Ort…</translation>
    </message>
    <message>
        <source>&amp;date and time…</source>
        <translation>&amp;Datum und Uhrzeit…</translation>
    </message>
    <message>
        <source>&amp;now</source>
        <translation>&amp;jetzt</translation>
    </message>
    <message>
        <source>&amp;follow the clock</source>
        <translation>der &amp;Uhr folgen</translation>
    </message>
    <message>
        <source>&amp;what is up…</source>
        <translation>&amp;was ist zu sehen…</translation>
    </message>
    <message>
        <source>night &amp;colours</source>
        <translation>&amp;Nachtfarben</translation>
    </message>
    <message>
        <source>&amp;tonight…</source>
        <translation>&amp;heute Nacht…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>about</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>&amp;language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>the system&apos;s</source>
        <translation>die des Systems</translation>
    </message>
    <message>
        <source>Quorvel will speak %1 from its next start.</source>
        <translation>Quorvel spricht ab dem nächsten Start %1.</translation>
    </message>
    <message>
        <source>by the Quorvel team</source>
        <translation>vom Quorvel-Team</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>The window shows your choice, but it could not be kept for the next start: %1.</source>
        <translation>Das Fenster zeigt Ihre Wahl, aber sie konnte für den nächsten Start nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>%1 (c) 2026 The Quorvel team</source>
        <translation>%1 (c) 2026 das Quorvel-Team</translation>
    </message>
    <message>
        <source>alt %1°, az %2° %3</source>
        <translation>Höhe %1°, Azimut %2° %3</translation>
    </message>
    <message>
        <source>magnitude %1</source>
        <translation>Helligkeit %1 mag</translation>
    </message>
    <message>
        <source>below the horizon (%1)</source>
        <translation>unter dem Horizont (%1)</translation>
    </message>
    <message>
        <source>star</source>
        <translation>Stern</translation>
    </message>
    <message>
        <source>moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>planet</source>
        <translation>Planet</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>E</source>
        <translation>O</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>deep s&amp;ky</source>
        <translation>Deep S&amp;ky</translation>
    </message>
    <message>
        <source>zoom &amp;in</source>
        <translation>ver&amp;größern</translation>
    </message>
    <message>
        <source>zoom &amp;out</source>
        <translation>ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;actual size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;credits and licences…</source>
        <translation>&amp;Quellen und Lizenzen…</translation>
    </message>
    <message>
        <source>sky chart</source>
        <translation>Sternkarte</translation>
    </message>
    <message>
        <source>turns the chart one degree: four minutes later, or a day earlier at the same hour</source>
        <translation>dreht die Karte um ein Grad: vier Minuten später oder einen Tag früher zur selben Stunde</translation>
    </message>
    <message>
        <source>turn of the chart</source>
        <translation>Drehung der Karte</translation>
    </message>
    <message>
        <source>sky window</source>
        <translation>Himmelsfenster</translation>
    </message>
    <message>
        <source>ring of the chosen star</source>
        <translation>Ring des gewählten Sterns</translation>
    </message>
    <message>
        <source>the Sun, the Moon and the planets</source>
        <translation>Sonne, Mond und Planeten</translation>
    </message>
    <message>
        <source>the chart in small</source>
        <translation>die Karte im Kleinen</translation>
    </message>
    <message>
        <source>menu bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>language</source>
        <extracomment>The Sky menu&apos;s submenu, as a screen reader names it.</extracomment>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>credits and licences</source>
        <translation>Quellen und Lizenzen</translation>
    </message>
</context>
<context>
    <name>TPlaceDialog</name>
    <message>
        <source>place</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>a city, town or time zone; Enter takes the first match</source>
        <translation>eine Stadt, ein Ort oder eine Zeitzone; Enter nimmt den ersten Treffer</translation>
    </message>
    <message>
        <source>search a city, town or time zone</source>
        <translation>eine Stadt, einen Ort oder eine Zeitzone suchen</translation>
    </message>
    <message>
        <source>&amp;search:</source>
        <translation>&amp;Suche:</translation>
    </message>
    <message>
        <source>cities</source>
        <translation>Städte</translation>
    </message>
    <message>
        <source>&amp;cities:</source>
        <translation>S&amp;tädte:</translation>
    </message>
    <message>
        <source>l&amp;atitude (degrees, north positive)</source>
        <translation>&amp;Breite (Grad, Norden positiv)</translation>
    </message>
    <message>
        <source>l&amp;ongitude (degrees, east positive)</source>
        <translation>&amp;Länge (Grad, Osten positiv)</translation>
    </message>
    <message>
        <source>&amp;default place</source>
        <translation>&amp;Standardort</translation>
    </message>
    <message>
        <source>not a place yet</source>
        <translation>noch kein Ort</translation>
    </message>
    <message>
        <source>No city, town or time zone matches &quot;%1&quot;: type %2.</source>
        <translation>Keine Stadt, kein Ort und keine Zeitzone passt zu &quot;%1&quot;: geben Sie %2 ein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not %2.</source>
        <translation>&quot;%1&quot; ist nicht %2.</translation>
    </message>
    <message>
        <source>No city, town or time zone matches &quot;%1&quot;: did you mean %2? Else type %3.</source>
        <translation>Keine Stadt, kein Ort und keine Zeitzone passt zu &quot;%1&quot;: meinten Sie %2? Sonst geben Sie %3 ein.</translation>
    </message>
</context>
<context>
    <name>TSkyList</name>
    <message>
        <source>what is up</source>
        <translation>was ist zu sehen</translation>
    </message>
    <message>
        <source>&amp;filter:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>filter the list by name or constellation</source>
        <translation>die Liste nach Name oder Sternbild filtern</translation>
    </message>
    <message>
        <source>stars and constellations above the horizon</source>
        <translation>Sterne und Sternbilder über dem Horizont</translation>
    </message>
    <message>
        <source>clear the filter</source>
        <translation>Filter leeren</translation>
    </message>
</context>
<context>
    <name>TSkyListModel</name>
    <message>
        <source>%1 (constellation)</source>
        <translation>Sternbild %1</translation>
    </message>
    <message>
        <source>hip</source>
        <translation>HIP</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>magnitude</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>altitude</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>azimuth</source>
        <translation>Azimut</translation>
    </message>
</context>
<context>
    <name>TTonight</name>
    <message>
        <source>tonight</source>
        <translation>heute Nacht</translation>
    </message>
    <message>
        <source>The night of %1 to %2 at %3; times on the clocks of %4 (%5)</source>
        <translation>Die Nacht vom %1 zum %2 in %3; Zeiten nach den Uhren von %4 (%5)</translation>
    </message>
    <message>
        <source>the Sun and the twilights</source>
        <translation>die Sonne und die Dämmerungen</translation>
    </message>
    <message>
        <source>evening</source>
        <translation>abends</translation>
    </message>
    <message>
        <source>morning</source>
        <translation>morgens</translation>
    </message>
    <message>
        <source>sunset, sunrise</source>
        <translation>Sonnenuntergang, -aufgang</translation>
    </message>
    <message>
        <source>civil twilight ends, begins</source>
        <translation>bürgerliche Dämmerung endet, beginnt</translation>
    </message>
    <message>
        <source>nautical twilight</source>
        <translation>nautische Dämmerung</translation>
    </message>
    <message>
        <source>astronomical twilight</source>
        <translation>astronomische Dämmerung</translation>
    </message>
    <message>
        <source>not that dark</source>
        <translation>nicht so dunkel</translation>
    </message>
    <message>
        <source>dark all night</source>
        <translation>die ganze Nacht dunkel</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>the Moon and the planets tonight</source>
        <translation>der Mond und die Planeten heute Nacht</translation>
    </message>
    <message>
        <source>rises</source>
        <translation>Aufgang</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>am höchsten</translation>
    </message>
    <message>
        <source>sets</source>
        <translation>Untergang</translation>
    </message>
    <message>
        <source>after dark</source>
        <translation>bei Dunkelheit</translation>
    </message>
    <message>
        <source>never rises</source>
        <translation>geht nie auf</translation>
    </message>
    <message>
        <source>never sets</source>
        <translation>geht nie unter</translation>
    </message>
    <message>
        <source>%1 at %2°</source>
        <translation>%1 mit %2°</translation>
    </message>
    <message>
        <source>visible %1–%2</source>
        <translation>sichtbar %1–%2</translation>
    </message>
    <message>
        <source>not up after dark</source>
        <translation>bei Dunkelheit nicht am Himmel</translation>
    </message>
    <message>
        <source>Rising, culmination and setting from noon to noon.</source>
        <translation>Aufgang, Kulmination und Untergang von Mittag bis Mittag.</translation>
    </message>
    <message>
        <source>Dark enough for the planets (the Sun below −12°) from %1 to %2.</source>
        <translation>Dunkel genug für die Planeten (die Sonne unter −12°) von %1 bis %2.</translation>
    </message>
    <message>
        <source>The Sun stays above −12°: no dark night.</source>
        <translation>Die Sonne bleibt über −12°: keine dunkle Nacht.</translation>
    </message>
    <message>
        <source>the best deep-sky objects tonight</source>
        <translation>die besten Deep-Sky-Objekte heute Nacht</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>magnitude</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>highest in the dark</source>
        <translation>am höchsten im Dunkeln</translation>
    </message>
    <message>
        <source>for</source>
        <translation>für</translation>
    </message>
    <message>
        <source>No dark night for the deep sky.</source>
        <translation>Keine dunkle Nacht für den Deep Sky.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>the Sun does not set</source>
        <translation>die Sonne geht nicht unter</translation>
    </message>
    <message>
        <source>the Sun does not rise</source>
        <translation>die Sonne geht nicht auf</translation>
    </message>
    <message>
        <source>in binoculars %1–%2</source>
        <translation>im Fernglas %1–%2</translation>
    </message>
    <message>
        <source>in a telescope %1–%2</source>
        <translation>im Teleskop %1–%2</translation>
    </message>
    <message>
        <source>After dark: at least %1° above the horizon while the Sun is more than 12° below it; visible to the eye at magnitude %2 or brighter, in binoculars to %3 (Uranus), else in a telescope (Neptune).</source>
        <translation>Bei Dunkelheit: mindestens %1° über dem Horizont, während die Sonne mehr als 12° darunter steht; mit bloßem Auge sichtbar bis %2 mag, im Fernglas bis %3 mag (Uranus), sonst im Teleskop (Neptun).</translation>
    </message>
</context>
<context>
    <name>ZoneNames</name>
    <message>
        <source>keeps summer time (%1)</source>
        <translation>hat Sommerzeit (%1)</translation>
    </message>
    <message>
        <source>, and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>keeps no summer time (%1)</source>
        <translation>hat keine Sommerzeit (%1)</translation>
    </message>
    <message>
        <source>%1 names the clocks of more than one offset: %2; give the zone meant</source>
        <translation>%1 bezeichnet Uhren mit mehr als einem Abstand zu UTC: %2; die gemeinte Zone angeben</translation>
    </message>
    <message>
        <source>%1: taken as %2, which %3</source>
        <translation>%1: als %2 genommen, das %3</translation>
    </message>
    <message>
        <source>%1: the time zone of %1, %2</source>
        <translation>%1: die Zeitzone von %1, %2</translation>
    </message>
    <message>
        <source>%1 has %2 time zones, such as %3; give one of them, or a city</source>
        <translation>%1 hat %2 Zeitzonen, etwa %3; eine davon oder eine Stadt angeben</translation>
    </message>
    <message>
        <source>give an IANA name such as Europe/Berlin, a city such as Berlin, or an offset from UTC such as UTC+3 or UTC-05:30</source>
        <translation>einen IANA-Namen wie Europe/Berlin, eine Stadt wie Berlin oder einen Abstand zu UTC wie UTC+3 oder UTC-05:30 angeben</translation>
    </message>
    <message>
        <source>not a time zone of the system&apos;s database: %1</source>
        <translation>keine Zeitzone der Datenbank des Systems: %1</translation>
    </message>
    <message>
        <source>no time zone given: %1</source>
        <translation>keine Zeitzone angegeben: %1</translation>
    </message>
    <message>
        <source>%1: the time zone of %2, %3</source>
        <translation>%1: die Zeitzone von %2, %3</translation>
    </message>
    <message>
        <source>%1 is %2 (the database&apos;s Etc/GMT names count hours west of Greenwich)</source>
        <translation>%1 ist %2 (die Etc/GMT-Namen der Datenbank zählen Stunden westlich von Greenwich)</translation>
    </message>
    <message>
        <source>%1: taken as %2</source>
        <translation>%1: als %2 genommen</translation>
    </message>
</context>
</TS>
