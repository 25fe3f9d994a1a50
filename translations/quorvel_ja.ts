<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ChartAccessible</name>
    <message>
        <source>overhead</source>
        <translation>ほぼ天頂</translation>
    </message>
    <message>
        <source>in the north</source>
        <translation>北</translation>
    </message>
    <message>
        <source>in the north-east</source>
        <translation>北東</translation>
    </message>
    <message>
        <source>in the east</source>
        <translation>東</translation>
    </message>
    <message>
        <source>in the south-east</source>
        <translation>南東</translation>
    </message>
    <message>
        <source>in the south</source>
        <translation>南</translation>
    </message>
    <message>
        <source>in the south-west</source>
        <translation>南西</translation>
    </message>
    <message>
        <source>in the west</source>
        <translation>西</translation>
    </message>
    <message>
        <source>in the north-west</source>
        <translation>北西</translation>
    </message>
    <message>
        <source>low %1</source>
        <extracomment>How high a star or planet stands, then where: &quot;low in the south-east&quot;.</extracomment>
        <translation>%1の低い空</translation>
    </message>
    <message>
        <source>halfway up %1</source>
        <translation>%1の中ほどの高さ</translation>
    </message>
    <message>
        <source>high %1</source>
        <translation>%1の高い空</translation>
    </message>
    <message>
        <source>d MMMM</source>
        <extracomment>The day and month a screen reader says for a turn of the chart, as a date format (&quot;15 February&quot;).</extracomment>
        <translation>M月d日</translation>
    </message>
    <message>
        <source>%1, 9 PM</source>
        <extracomment>The date against the chart&apos;s 9PM mark: &quot;15 February, 9 PM&quot;.</extracomment>
        <translation>%1 午後9時</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>The date and hour, then the place chosen: &quot;15 February, 9 PM at Berlin&quot;.</extracomment>
        <translation>%2、%1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>What is up and where: &quot;Jupiter, high in the south&quot;.</extracomment>
        <translation>%1、%2</translation>
    </message>
</context>
<context>
    <name>CivilTime</name>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n 時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n 分</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 does not exist in %2: the clocks jump ahead %3, from %4 to %5 that day; choose %6 or earlier, or %5 or later</source>
        <translation>%1 は %2 に存在しません：その日に時計が %3 進み、%4 から %5 になります。%6 以前か %5 以降を選んでください</translation>
    </message>
    <message>
        <source>%1 does not exist in %2: the clocks jump ahead %3, from %4 to %5; choose %6 or earlier, or %5 or later</source>
        <translation>%1 は %2 に存在しません：時計が %3 進み、%4 から %5 になります。%6 以前か %5 以降を選んでください</translation>
    </message>
    <message>
        <source>%1 happens twice in %2: first at %3 (%4 UTC), then at %5 (%6 UTC); give the time in UTC to choose one</source>
        <translation>%1 は %2 で 2 回あります：1 回目は %3（%4 UTC）、2 回目は %5（%6 UTC）。どちらか選ぶには UTC で時刻を指定してください</translation>
    </message>
    <message>
        <source>%1 does not exist: years run from 0001 to 9999</source>
        <translation>%1 は存在しません: 年は 0001 から 9999 まで</translation>
    </message>
    <message>
        <source>%1 does not exist: months run from 01 to 12</source>
        <translation>%1 は存在しません: 月は 01 から 12 まで</translation>
    </message>
    <message>
        <source>%1 does not exist: %2 %3 has %4 days</source>
        <translation>%1 は存在しません: %3年%2は%4日までです</translation>
    </message>
    <message>
        <source>%1 is not a time of day: times run from 00:00 to 23:59</source>
        <translation>%1 は時刻ではありません: 時刻は 00:00 から 23:59 まで</translation>
    </message>
    <message>
        <source>expected a date and time as &quot;YYYY-MM-DD HH:MM&quot; (or with T between them), such as &quot;2026-12-24 21:00&quot;</source>
        <translation>「YYYY-MM-DD HH:MM」(間に T も可)の形の日時を指定してください(例: 「2026-12-24 21:00」)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A planisphere: a turning star chart for any date, hour and latitude.</source>
        <translation>星座早見盤：どの日付・時刻・緯度にも合わせられる回転星図。</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>The latitude in degrees, negative south, or with N or S (33.9S).</source>
        <translation>緯度（度）。南は負、または N か S を付けて（33.9S）。</translation>
    </message>
    <message>
        <source>The longitude in degrees, negative west, or with E or W (151.2E).</source>
        <translation>経度（度）。西は負、または E か W を付けて（151.2E）。</translation>
    </message>
    <message>
        <source>A city or town, the largest of that name, or with its country to tell namesakes apart (&quot;Sydney, Canada&quot; or &quot;Sydney, CA&quot;), or a time zone (Europe/Lisbon): its latitude, longitude and zone. Case and accents do not matter (Zurich, tromso).</source>
        <translation>都市や町（同名なら最大のもの。同名を区別するには国名を付けて &quot;Sydney, Canada&quot; や &quot;Sydney, CA&quot;）、またはタイムゾーン（Europe/Lisbon）：その緯度・経度・タイムゾーン。大文字小文字やアクセントは区別しません（Zurich、tromso）。</translation>
    </message>
    <message>
        <source>Draws the window as it shows once the title panel has gone into a PNG file, shows nothing and ends.</source>
        <translation>タイトル表示が消えた後のウィンドウを PNG ファイルに描き、何も表示せずに終了します。</translation>
    </message>
    <message>
        <source>The time zone times are read and told in: an IANA name of the system&apos;s database (Europe/Berlin), a city (Berlin: its zone) or an offset from UTC, east positive (UTC+3, UTC-05:30). Without it the place&apos;s zone, else the system&apos;s. Given with no place, the chart&apos;s longitude is that of the zone&apos;s reference city in the zone table (Europe/Berlin: Berlin, 13.37 E), else the zone&apos;s standard offset at 15 degrees an hour.</source>
        <translation>時刻を読み書きするタイムゾーン：システムのデータベースの IANA 名（Europe/Berlin）、都市（Berlin：その都市のタイムゾーン）、または UTC からの時差、東が正（UTC+3、UTC-05:30）。省略時は場所のタイムゾーン、それもなければシステムのもの。場所なしで指定すると、星図の経度はタイムゾーン表にあるそのゾーンの基準都市のもの（Europe/Berlin：ベルリン、13.37 E）、なければ 1 時間 15 度としたゾーンの標準時差になります。</translation>
    </message>
    <message>
        <source>The language of the window, the kit and the messages for this run: %1 (without it, the one chosen in the Sky menu, else the system&apos;s).</source>
        <translation>今回の実行でのウィンドウ・印刷用早見盤・メッセージの言語：%1（省略時は「空」メニューで選んだ言語、なければシステムの言語）。</translation>
    </message>
    <message>
        <source>%1: the program takes no file or other argument (see --help)</source>
        <translation>%1: このプログラムはファイルやその他の引数を取りません（--help を参照）</translation>
    </message>
    <message>
        <source>--place %1: no such city or time zone; expected %2</source>
        <translation>--place %1: そのような都市やタイムゾーンはありません。指定できるのは %2</translation>
    </message>
    <message>
        <source>--%1 %2: expected %3</source>
        <translation>--%1 %2: 指定できるのは %3</translation>
    </message>
    <message>
        <source>--zone %1: %2</source>
        <translation>--zone %1: %2</translation>
    </message>
    <message>
        <source>--language %1: expected one of %2</source>
        <translation>--language %1: 指定できるのは %2 のいずれか</translation>
    </message>
    <message>
        <source>--paper %1: the paper is for --kit, which is not given</source>
        <translation>--paper %1: 用紙は --kit 用ですが、--kit が指定されていません</translation>
    </message>
    <message>
        <source>--paper %1: expected a4 or letter</source>
        <translation>--paper %1: 指定できるのは a4 か letter</translation>
    </message>
    <message>
        <source>%1 %2: the file must be a .%3 file</source>
        <translation>%1 %2: ファイルは .%3 ファイルでなければなりません</translation>
    </message>
    <message>
        <source>%1 %2: %3 is not a folder that can be written to</source>
        <translation>%1 %2: %3 は書き込みできるフォルダーではありません</translation>
    </message>
    <message>
        <source>%1 %2: the file exists and cannot be written</source>
        <translation>%1 %2: ファイルが存在し、書き込めません</translation>
    </message>
    <message>
        <source>; did you mean %1?</source>
        <translation>。もしかして %1 ですか?</translation>
    </message>
    <message>
        <source>\x%1</source>
        <translation>\x%1</translation>
    </message>
    <message>
        <source>Shows the sky of this civil date and time in the zone: &quot;YYYY-MM-DD HH:MM&quot;, years 0001 to 9999. Outside 1900 to 2100 the places and times are less certain than stated (a model of the Earth&apos;s rotation), and a line on standard error says so.</source>
        <translation>そのゾーンのこの常用日時の空を表示します:「YYYY-MM-DD HH:MM」、0001 年から 9999 年。1900 年から 2100 年の外では位置と時刻は表示より不確か(地球の自転のモデル)で、標準エラー出力の 1 行がそれを伝えます。</translation>
    </message>
    <message>
        <source>Shows the sky of the present moment.</source>
        <translation>現在の空を表示します。</translation>
    </message>
    <message>
        <source>Prints the stars of magnitude 4.5 or brighter above the horizon at the place and moment (--at or --now; now without either), brightest first, as tab-separated lines under a header, and ends. Lines starting with # before it say the place, zone and moment used.</source>
        <translation>その場所と時刻(--at または --now、どちらもなければ現在)に地平線より上にある 4.5 等より明るい星を、明るい順に、見出しの下にタブ区切りの行で出力して終了します。その前の # で始まる行が、使った場所・ゾーン・時刻を示します。</translation>
    </message>
    <message>
        <source>Prints where the Sun, the Moon and the planets stand at the place and moment (--at or --now; now without either), their magnitudes and when they rise, culminate and set that day, and the day&apos;s twilights, and ends. Rise and set say &quot;up&quot; or &quot;down&quot; on a day the body (or, for a twilight, the Sun) stays above or below all day, &quot;-&quot; when it does not cross then; lines starting with # say the place, zone and moment used.</source>
        <translation>その場所と時刻(--at または --now、どちらもなければ現在)での太陽・月・惑星の位置、等級、その日の出・南中・入りの時刻、その日の薄明を出力して終了します。天体(薄明なら太陽)が一日中地平線の上か下にある日は出・入りが「up」または「down」、そのとき横切らないときは「-」になります。# で始まる行が、使った場所・ゾーン・時刻を示します。</translation>
    </message>
    <message>
        <source>Shows the window and every window it opens in night colours, red on black, for this run.</source>
        <translation>この実行の間、ウィンドウと開くすべてのウィンドウを夜間の色(黒地に赤)で表示します。</translation>
    </message>
    <message>
        <source>Writes the printed planisphere, its star wheel and holder for the place and the year of the moment on the zone&apos;s clocks, into a PDF or SVG file, shows nothing and ends; lines starting with # on standard output say the place, zone, moment and year used.</source>
        <translation>その場所と、タイムゾーンの時刻での時刻の年の印刷用星座早見盤(星図盤とホルダー)を PDF または SVG ファイルに書き出し、何も表示せずに終了します。標準出力の # で始まる行が、使った場所・タイムゾーン・時刻・年を示します。</translation>
    </message>
    <message>
        <source>The kit&apos;s paper: a4 or letter (without it, the locale&apos;s).</source>
        <translation>キットの用紙: a4 または letter(指定がなければロケールのもの)。</translation>
    </message>
    <message>
        <source>Prints the Messier and bright deep-sky objects above the horizon at the place and moment (--at or --now; now without either), brightest first, and ends.</source>
        <translation>その場所と時刻(--at または --now、どちらもなければ現在)に地平線より上にあるメシエ天体と明るい星雲・星団・銀河を、明るい順に出力して終了します。</translation>
    </message>
    <message>
        <source>Shows the Milky Way and the clusters, nebulae and galaxies on the chart, for this run.</source>
        <translation>この実行の間、星図に天の川と星団・星雲・銀河を表示します。</translation>
    </message>
    <message>
        <source>Leaves the Milky Way and the clusters, nebulae and galaxies off the kit&apos;s star wheel.</source>
        <translation>キットの星図盤から天の川と星団・星雲・銀河を省きます。</translation>
    </message>
    <message>
        <source> or .</source>
        <extracomment>Between two kinds of file: &quot;.pdf or .svg&quot;.</extracomment>
        <translation> または .</translation>
    </message>
    <message>
        <source> (see --help)</source>
        <translation> (--help を参照)</translation>
    </message>
    <message>
        <source>--no-deep-sky: it leaves the deep sky off the kit, and --kit is not given</source>
        <translation>--no-deep-sky: キットからディープスカイ天体を省くオプションですが、--kit が指定されていません</translation>
    </message>
    <message>
        <source>--%1 and --%2: %3</source>
        <translation>--%1 と --%2: %3</translation>
    </message>
    <message>
        <source>give one moment, not both</source>
        <translation>時刻はどちらか一つだけ指定してください</translation>
    </message>
    <message>
        <source>--almanac prints the Sun, the Moon and the planets and shows no window; give one</source>
        <translation>--almanac は太陽・月・惑星を出力し、ウィンドウを表示しません。どちらか一つを指定してください</translation>
    </message>
    <message>
        <source>--kit writes the kit in print colours and shows no window; give one</source>
        <translation>--kit は印刷用の色で早見盤を書き出し、ウィンドウを表示しません。どちらか一つを指定してください</translation>
    </message>
    <message>
        <source>--list-deep-sky prints the deep-sky objects and shows no window; give one</source>
        <translation>--list-deep-sky は星雲・星団・銀河を出力し、ウィンドウを表示しません。どちらか一つを指定してください</translation>
    </message>
    <message>
        <source>--list prints the stars and shows no window; give one</source>
        <translation>--list は星を出力し、ウィンドウを表示しません。どちらか一つを指定してください</translation>
    </message>
    <message>
        <source>A country whose zones keep one clock (India) or an abbreviation used at one offset (EST: America/New_York, with its summer time) is taken as that zone, as standard error says; one of several clocks or offsets (IST) is refused with the zones meant.</source>
        <translation>タイムゾーンがすべて同じ時刻の国（India）や、一つのオフセットだけで使われる略称（EST: America/New_York、夏時間を含む）はそのタイムゾーンとして扱い、標準エラーにそう出力します。複数の時刻やオフセットにあたるもの（IST）は、該当するタイムゾーンを挙げて拒否します。</translation>
    </message>
</context>
<context>
    <name>Credits</name>
    <message>
        <source>Places: GeoNames geographical database, www.geonames.org, under the Creative Commons Attribution 4.0 licence (CC BY 4.0).</source>
        <translation>場所: 地理データベース GeoNames (www.geonames.org)、クリエイティブ・コモンズ 表示 4.0 ライセンス (CC BY 4.0)。</translation>
    </message>
    <message>
        <source>Stars: XHIP, An Extended Hipparcos Compilation (Anderson &amp; Francis 2012), as packaged with the constellation figures, names and boundaries in the data of d3-celestial 0.7.35, © 2015 Olaf Frohn, under the BSD 3-Clause licence (BSD-3-Clause).</source>
        <translation>恒星: XHIP, An Extended Hipparcos Compilation (Anderson &amp; Francis 2012)。d3-celestial 0.7.35 のデータに星座線・星座名・星座境界とともに収められたもの、© 2015 Olaf Frohn、BSD 3条項ライセンス (BSD-3-Clause)。</translation>
    </message>
    <message>
        <source>The Sun, Moon and planets: ERFA, the IAU&apos;s SOFA routines as a library, under the BSD 3-Clause licence (BSD-3-Clause); libnova, under the GNU Lesser General Public License 2.0 or later (LGPL-2.0-or-later).</source>
        <translation>太陽・月・惑星: ERFA (IAU の SOFA ルーチンのライブラリ版)、BSD 3条項ライセンス (BSD-3-Clause)。libnova、GNU Lesser General Public License 2.0 以降 (LGPL-2.0-or-later)。</translation>
    </message>
    <message>
        <source>Qt 6, the toolkit, under the GNU Lesser General Public License 3 (LGPL-3.0-only).</source>
        <translation>Qt 6 (ツールキット)、GNU Lesser General Public License 3 (LGPL-3.0-only)。</translation>
    </message>
    <message>
        <source>Liberation Sans 2.1.5, the font, under the SIL Open Font License 1.1 (OFL-1.1).</source>
        <translation>Liberation Sans 2.1.5 (フォント)、SIL Open Font License 1.1 (OFL-1.1)。</translation>
    </message>
</context>
<context>
    <name>DayOfSky</name>
    <message>
        <source>sunset %1</source>
        <translation>日の入り %1</translation>
    </message>
    <message>
        <source>dusk %1</source>
        <translation>薄明終了 %1</translation>
    </message>
    <message>
        <source>dawn %1</source>
        <translation>薄明開始 %1</translation>
    </message>
    <message>
        <source>sunrise %1</source>
        <translation>日の出 %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>never rises</source>
        <translation>昇らない</translation>
    </message>
    <message>
        <source>rises %1</source>
        <translation>出 %1</translation>
    </message>
    <message>
        <source>highest %1 at %2</source>
        <translation>南中 %1 高度 %2</translation>
    </message>
    <message>
        <source>sets %1</source>
        <translation>入り %1</translation>
    </message>
    <message>
        <source>never sets</source>
        <translation>沈まない</translation>
    </message>
    <message>
        <source>today %1</source>
        <translation>今日 %1</translation>
    </message>
    <message>
        <source>tomorrow %1</source>
        <translation>明日 %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>new</source>
        <translation>新月</translation>
    </message>
    <message>
        <source>full</source>
        <translation>満月</translation>
    </message>
    <message>
        <source>waxing crescent</source>
        <translation>三日月</translation>
    </message>
    <message>
        <source>waning crescent</source>
        <translation>有明月</translation>
    </message>
    <message>
        <source>first quarter</source>
        <translation>上弦</translation>
    </message>
    <message>
        <source>last quarter</source>
        <translation>下弦</translation>
    </message>
    <message>
        <source>waxing gibbous</source>
        <translation>満ちていく凸月</translation>
    </message>
    <message>
        <source>waning gibbous</source>
        <translation>欠けていく凸月</translation>
    </message>
    <message>
        <source>%1, %2% lit</source>
        <extracomment>The Moon&apos;s phase and lit fraction: &quot;waxing crescent, 23% lit&quot;.</extracomment>
        <translation>%1、輝面 %2%</translation>
    </message>
    <message>
        <source>N</source>
        <translation>北</translation>
    </message>
    <message>
        <source>NNE</source>
        <translation>北北東</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>北東</translation>
    </message>
    <message>
        <source>ENE</source>
        <translation>東北東</translation>
    </message>
    <message>
        <source>E</source>
        <translation>東</translation>
    </message>
    <message>
        <source>ESE</source>
        <translation>東南東</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>南東</translation>
    </message>
    <message>
        <source>SSE</source>
        <translation>南南東</translation>
    </message>
    <message>
        <source>S</source>
        <translation>南</translation>
    </message>
    <message>
        <source>SSW</source>
        <translation>南南西</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>南西</translation>
    </message>
    <message>
        <source>WSW</source>
        <translation>西南西</translation>
    </message>
    <message>
        <source>W</source>
        <translation>西</translation>
    </message>
    <message>
        <source>WNW</source>
        <translation>西北西</translation>
    </message>
    <message>
        <source>NW</source>
        <translation>北西</translation>
    </message>
    <message>
        <source>NNW</source>
        <translation>北北西</translation>
    </message>
</context>
<context>
    <name>DeepSky</name>
    <message>
        <source>open cluster</source>
        <translation>散開星団</translation>
    </message>
    <message>
        <source>globular cluster</source>
        <translation>球状星団</translation>
    </message>
    <message>
        <source>nebula</source>
        <translation>星雲</translation>
    </message>
    <message>
        <source>planetary nebula</source>
        <translation>惑星状星雲</translation>
    </message>
    <message>
        <source>galaxy</source>
        <translation>銀河</translation>
    </message>
    <message>
        <source>star group</source>
        <translation>星の集まり</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <extracomment>An object&apos;s size, its long axis by its short one, in arcminutes: &quot;190′ × 60′&quot;.</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>the eye</source>
        <translation>肉眼</translation>
    </message>
    <message>
        <source>binoculars</source>
        <translation>双眼鏡</translation>
    </message>
    <message>
        <source>a telescope</source>
        <translation>望遠鏡</translation>
    </message>
    <message>
        <source>Deep-sky objects at least %1° high while it is dark (the Sun below −18°, or −12° where it gets no darker), by magnitude plus one for each air mass above the first at their highest: the eye to magnitude %2, binoculars to %3, a telescope beyond.</source>
        <translation>暗い間(太陽が−18°より下、それ以上暗くならない所では−12°)に高さ%1°以上になる星雲・星団・銀河を、最も高い時の等級に大気質量1を超える分を足した値で順に並べます。肉眼は%2等まで、双眼鏡は%3等まで、それより暗いものは望遠鏡。</translation>
    </message>
</context>
<context>
    <name>Failures</name>
    <message>
        <source>there is not enough memory</source>
        <translation>メモリが不足しています</translation>
    </message>
    <message>
        <source>That could not be done: %1. The window is as it was before.</source>
        <translation>できませんでした：%1。ウィンドウは元のままです。</translation>
    </message>
</context>
<context>
    <name>Kit</name>
    <message>
        <source>d MMMM</source>
        <extracomment>The format of a day of the year in the kit&apos;s instructions (Qt&apos;s date format: &quot;d MMMM&quot; is &quot;29 March&quot;).</extracomment>
        <translation>M月d日</translation>
    </message>
    <message>
        <source>your place</source>
        <translation>あなたの場所</translation>
    </message>
    <message>
        <source>1. Print at actual size (no “fit to page”): the wheel&apos;s outer circle is 179.6 mm across.</source>
        <translation>1. 実寸で印刷してください（「ページに合わせる」は使わない）。星図盤の外周の直径は 179.6 mm です。</translation>
    </message>
    <message>
        <source>2. Cut the wheel out along its outer circle. Glue it on thin card if you like.</source>
        <translation>2. 星図盤を外周に沿って切り抜きます。好みで薄い厚紙に貼ってください。</translation>
    </message>
    <message>
        <source>3. Pierce both pivots (the crosses at the centres) for a paper fastener.</source>
        <translation>3. 両方の軸（中心の十字）に割りピン用の穴をあけます。</translation>
    </message>
    <message>
        <source>4. The date ring marks local mean midnight at the start of each day.</source>
        <translation>4. 日付の目盛りは各日の始まりの地方平均時の午前 0 時を示します。</translation>
    </message>
    <message>
        <source>1. Cut the holder out along its outer circle, then cut out the sky window along its outline, leaving
    the small disc round the pivot and the bridge that holds it (the window goes round them).</source>
        <translation>1. ホルダーを外周に沿って切り抜き、次に空の窓を輪郭に沿って切り抜きます。軸のまわりの小さな円とそれを支えるブリッジは残します（窓はそれらを避けて切ります）。</translation>
    </message>
    <message>
        <source>2. Lay the holder on the wheel, pivots on each other, and join them with a paper fastener.</source>
        <translation>2. ホルダーを星図盤に重ね、軸を合わせて割りピンで留めます。</translation>
    </message>
    <message>
        <source>3. Turn the wheel until the date stands against the hour on the holder&apos;s rim: the window shows the sky
    at that date and hour, held overhead with the letters toward the directions they name.</source>
        <translation>3. 日付がホルダーの縁の時刻に合うまで星図盤を回すと、窓にその日時の空が見えます。頭上にかざし、文字をそれぞれの方角に向けてください。</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>%1 まで</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>%1 から</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <translation>%1～%2</translation>
    </message>
    <message>
        <source> and </source>
        <translation>、</translation>
    </message>
    <message>
        <source>Quorvel planisphere: the star wheel (page 1 of 2)</source>
        <translation>Quorvel 星座早見盤：星図盤（1/2 ページ）</translation>
    </message>
    <message>
        <source>Quorvel planisphere: the holder (page 2 of 2)</source>
        <translation>Quorvel 星座早見盤：ホルダー（2/2 ページ）</translation>
    </message>
    <message>
        <source>Quorvel planisphere for %1, %2</source>
        <translation>%1 の Quorvel 星座早見盤、%2</translation>
    </message>
    <message>
        <source>The star wheel on the left, the holder on the right, at actual size.</source>
        <translation>左が星図盤、右がホルダー、実寸。</translation>
    </message>
    <message>
        <source>    The thick bar outside it is the stretch of the year on %1, with a line across the ring
    where the clocks change.</source>
        <extracomment>Each line break starts a printed line; a line too long for the page is broken again.</extracomment>
        <translation>    外側の太い帯は %1 の期間で、時計が切り替わる日には目盛りを横切る線があります。</translation>
    </message>
    <message>
        <source>    %1 keeps %2 all through %3.</source>
        <translation>    %1 は %3 年を通して %2 です。</translation>
    </message>
    <message>
        <source>4. The hours are the clocks of %1 (%2) at this longitude: they stand %3 min behind local mean time.</source>
        <translation>4. 時刻はこの経度における %1（%2）の時計の時刻で、地方平均時より %3 分遅れています。</translation>
    </message>
    <message>
        <source>4. The hours are the clocks of %1 (%2) at this longitude: they stand %3 min ahead of local mean time.</source>
        <translation>4. 時刻はこの経度における %1（%2）の時計の時刻で、地方平均時より %3 分進んでいます。</translation>
    </message>
    <message>
        <source>    On %1 (%2 %3, the bar round the wheel&apos;s dates) read the inner, slanted hours.</source>
        <translation>    %1 の間（%3 年 %2、星図盤の日付の外側の帯）は、内側の斜めの時刻を読んでください。</translation>
    </message>
    <message>
        <source>the file must be a .pdf or .svg file</source>
        <translation>ファイルは .pdf か .svg ファイルでなければなりません</translation>
    </message>
    <message>
        <source>the file cannot be written: %1</source>
        <translation>ファイルを書き込めません: %1</translation>
    </message>
</context>
<context>
    <name>KitPrinting</name>
    <message>
        <source>Quorvel planisphere</source>
        <translation>Quorvel 星座早見盤</translation>
    </message>
    <message>
        <source>export kit</source>
        <translation>印刷用早見盤の書き出し</translation>
    </message>
    <message>
        <source>The kit is written to %1. Print it at actual size, with no “fit to page”.</source>
        <translation>早見盤を %1 に書き出しました。「ページに合わせる」を使わず、実寸で印刷してください。</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>%1 %2</source>
        <extracomment>A date after its short day name, &quot;So. 15.02.2026&quot;; Japanese and Chinese write the day after, in brackets.</extracomment>
        <translation>%2（%1）</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>the picture cannot be made</source>
        <translation>画像を作成できません</translation>
    </message>
    <message>
        <source>--screenshot %1: the file cannot be written: %2</source>
        <translation>--screenshot %1: ファイルを書き込めません：%2</translation>
    </message>
    <message>
        <source>--screenshot FILE.png draws the window into a file and --list prints the stars without one</source>
        <translation>--screenshot FILE.png はウィンドウをファイルに描き、--list はディスプレイなしで星を出力します</translation>
    </message>
    <message>
        <source>the Wayland display %1</source>
        <translation>Wayland ディスプレイ %1</translation>
    </message>
    <message>
        <source>the X display %1</source>
        <translation>X ディスプレイ %1</translation>
    </message>
    <message>
        <source>the display</source>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <source>%1 cannot be reached; %2</source>
        <translation>%1 に接続できません。%2</translation>
    </message>
    <message>
        <source>the output could not be written: %1</source>
        <translation>出力を書き込めませんでした：%1</translation>
    </message>
    <message>
        <source>no display found (DISPLAY and WAYLAND_DISPLAY are unset); %1</source>
        <translation>ディスプレイが見つかりません（DISPLAY と WAYLAND_DISPLAY が未設定）。%1</translation>
    </message>
</context>
<context>
    <name>MomentSky</name>
    <message>
        <source>rises next %1</source>
        <translation>次の出 %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>magnitude %1</source>
        <translation>等級 %1</translation>
    </message>
    <message>
        <source>day</source>
        <translation>昼</translation>
    </message>
    <message>
        <source>civil twilight</source>
        <translation>常用薄明</translation>
    </message>
    <message>
        <source>nautical twilight</source>
        <translation>航海薄明</translation>
    </message>
    <message>
        <source>astronomical twilight</source>
        <translation>天文薄明</translation>
    </message>
    <message>
        <source>night</source>
        <translation>夜</translation>
    </message>
    <message>
        <source>alt %1°, az %2° %3</source>
        <translation>高度 %1°、方位 %2° %3</translation>
    </message>
    <message>
        <source>below the horizon (%1)</source>
        <translation>地平線の下（%1）</translation>
    </message>
</context>
<context>
    <name>PlaceSettings</name>
    <message>
        <source>a latitude from -90 to 90 degrees (negative south), or with N or S, such as 33.9S</source>
        <translation>-90 から 90 度の緯度(南は負)、または N か S を付けたもの(例: 33.9S)</translation>
    </message>
    <message>
        <source>a longitude from -180 to 180 degrees (negative west), or with E or W, such as 151.2E</source>
        <translation>-180 から 180 度の経度(西は負)、または E か W を付けたもの(例: 151.2E)</translation>
    </message>
    <message>
        <source>one of %1 places by a name (Munich, München), with its state or country after a comma (Portland, Maine; Sydney, Canada or Sydney, CA), a time zone (Europe/Lisbon), or a latitude and longitude (51.5, -0.12)</source>
        <translation>%1 か所の中の地名(Munich、München)、カンマの後に州・地方や国を付けたもの(Portland, Maine; Sydney, Canada または Sydney, CA)、タイムゾーン(Europe/Lisbon)、または緯度と経度(51.5, -0.12)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>the kept place cannot be read: %1 is not a latitude from -90 to 90 degrees; the default place is shown, and the kept one is left as it is</source>
        <translation>保存された場所を読めません: %1 は -90 から 90 度の緯度ではありません。既定の場所を表示し、保存された場所はそのままにします</translation>
    </message>
    <message>
        <source>the kept longitude cannot be read: %1 is not a longitude from -180 to 180 degrees; the place is shown at %2 degrees</source>
        <translation>保存された経度を読めません: %1 は -180 から 180 度の経度ではありません。場所は %2 度に表示します</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which is not a regular file</source>
        <translation>%1 は %2 へのリンクで、通常のファイルではありません</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>何もない場所</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 は通常のファイルではありません</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 を書き込めませんでした</translation>
    </message>
</context>
<context>
    <name>SkyState</name>
    <message>
        <source>sidereal time %1:%2</source>
        <translation>恒星時 %1:%2</translation>
    </message>
    <message>
        <source>The sky at %1, %2 (Sky → date and time… sets an instant)</source>
        <translation>%1 の空、%2（空 → 日付と時刻… で時刻を指定）</translation>
    </message>
    <message>
        <source>The sky of %1 at %2, %3</source>
        <translation>%1 の %2 の空、%3</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The read-back, how dark it is, and the night&apos;s times: &quot;…; night (sunset 17:24, dusk 19:15, …)&quot;.</extracomment>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>%1; %2 (%3)</source>
        <translation>%1。%2（%3）</translation>
    </message>
</context>
<context>
    <name>SkyWords</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A constellation&apos;s name in the language, its Latin name beside: &quot;Großer Bär (Ursa Major)&quot;.</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>A star that has no designation, in its constellation: &quot;HIP 4242 in Orion&quot;.</extracomment>
        <translation>%2の%1</translation>
    </message>
    <message>
        <source>magnitude %1</source>
        <translation>等級 %1</translation>
    </message>
    <message>
        <source>%1 (constellation)</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>alt %1, az %2 %3</source>
        <extracomment>Where a star stands: its altitude, its azimuth and the compass point of it.</extracomment>
        <translation>高度 %1、方位 %2 %3</translation>
    </message>
    <message>
        <source>below the horizon (%1)</source>
        <translation>地平線の下（%1）</translation>
    </message>
</context>
<context>
    <name>TDateTimeDialog</name>
    <message>
        <source>date and time</source>
        <translation>日付と時刻</translation>
    </message>
    <message>
        <source>&amp;now</source>
        <translation>現在(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;date</source>
        <translation>日付(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;time</source>
        <translation>時刻(&amp;T)</translation>
    </message>
    <message>
        <source>time &amp;zone</source>
        <translation>タイムゾーン(&amp;Z)</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2; or choose one of the list.</source>
        <translation>「%1」：%2。または一覧から選んでください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2.</source>
        <translation>「%1」：%2。</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1。</translation>
    </message>
    <message>
        <source>%1 happens twice in %2. Which one?</source>
        <translation>%1 は %2 で 2 回あります。どちらですか？</translation>
    </message>
    <message>
        <source>the first, %1</source>
        <translation>1 回目、%1</translation>
    </message>
    <message>
        <source>the second, %1</source>
        <translation>2 回目、%1</translation>
    </message>
    <message>
        <source>time zone</source>
        <translation>タイムゾーン</translation>
    </message>
    <message>
        <source>time zones</source>
        <translation>タイムゾーン一覧</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>move 1 degree at a time</source>
        <translation>1 度ずつ回す</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>close</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>&amp;print…</source>
        <translation>印刷(&amp;P)…</translation>
    </message>
    <message>
        <source>&amp;export kit…</source>
        <translation>印刷用早見盤を書き出す(&amp;E)…</translation>
    </message>
    <message>
        <source>&amp;Sky</source>
        <translation>空(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;place…</source>
        <translation>場所(&amp;P)…</translation>
    </message>
    <message>
        <source>&amp;date and time…</source>
        <translation>日付と時刻(&amp;D)…</translation>
    </message>
    <message>
        <source>&amp;now</source>
        <translation>現在(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;follow the clock</source>
        <translation>時計に合わせる(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;what is up…</source>
        <translation>今見える天体(&amp;W)…</translation>
    </message>
    <message>
        <source>night &amp;colours</source>
        <translation>夜間色(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;tonight…</source>
        <translation>今夜(&amp;T)…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>about</source>
        <translation>このプログラムについて</translation>
    </message>
    <message>
        <source>&amp;language</source>
        <translation>言語(&amp;L)</translation>
    </message>
    <message>
        <source>the system&apos;s</source>
        <translation>システムの言語</translation>
    </message>
    <message>
        <source>Quorvel will speak %1 from its next start.</source>
        <translation>Quorvel は次回の起動から %1 で表示します。</translation>
    </message>
    <message>
        <source>by the Quorvel team</source>
        <translation>Quorvel チーム</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>The window shows your choice, but it could not be kept for the next start: %1.</source>
        <translation>ウィンドウには選んだ内容が表示されていますが、次回の起動のために保存できませんでした：%1。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>%1 (c) 2026 The Quorvel team</source>
        <translation>%1 (c) 2026 Quorvel チーム</translation>
    </message>
    <message>
        <source>alt %1°, az %2° %3</source>
        <translation>高度 %1°、方位 %2° %3</translation>
    </message>
    <message>
        <source>magnitude %1</source>
        <translation>等級 %1</translation>
    </message>
    <message>
        <source>below the horizon (%1)</source>
        <translation>地平線の下（%1）</translation>
    </message>
    <message>
        <source>star</source>
        <translation>恒星</translation>
    </message>
    <message>
        <source>moon</source>
        <translation>衛星</translation>
    </message>
    <message>
        <source>planet</source>
        <translation>惑星</translation>
    </message>
    <message>
        <source>N</source>
        <translation>北</translation>
    </message>
    <message>
        <source>E</source>
        <translation>東</translation>
    </message>
    <message>
        <source>W</source>
        <translation>西</translation>
    </message>
    <message>
        <source>S</source>
        <translation>南</translation>
    </message>
    <message>
        <source>deep s&amp;ky</source>
        <translation>ディープスカイ天体(&amp;K)</translation>
    </message>
    <message>
        <source>zoom &amp;in</source>
        <translation>拡大(&amp;I)</translation>
    </message>
    <message>
        <source>zoom &amp;out</source>
        <translation>縮小(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;actual size</source>
        <translation>実際のサイズ(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;credits and licences…</source>
        <translation>クレジットとライセンス(&amp;C)…</translation>
    </message>
    <message>
        <source>sky chart</source>
        <translation>星図</translation>
    </message>
    <message>
        <source>turns the chart one degree: four minutes later, or a day earlier at the same hour</source>
        <translation>星図を1度回します: 4分後、または1日前の同じ時刻</translation>
    </message>
    <message>
        <source>turn of the chart</source>
        <translation>星図の回転</translation>
    </message>
    <message>
        <source>sky window</source>
        <translation>空の窓</translation>
    </message>
    <message>
        <source>ring of the chosen star</source>
        <translation>選んだ星の円</translation>
    </message>
    <message>
        <source>the Sun, the Moon and the planets</source>
        <translation>太陽・月・惑星</translation>
    </message>
    <message>
        <source>the chart in small</source>
        <translation>縮小した星図</translation>
    </message>
    <message>
        <source>menu bar</source>
        <translation>メニューバー</translation>
    </message>
    <message>
        <source>language</source>
        <extracomment>The Sky menu&apos;s submenu, as a screen reader names it.</extracomment>
        <translation>言語</translation>
    </message>
    <message>
        <source>credits and licences</source>
        <translation>クレジットとライセンス</translation>
    </message>
</context>
<context>
    <name>TPlaceDialog</name>
    <message>
        <source>place</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>a city, town or time zone; Enter takes the first match</source>
        <translation>都市・町・タイムゾーン。Enter で最初の候補を選択</translation>
    </message>
    <message>
        <source>search a city, town or time zone</source>
        <translation>都市・町・タイムゾーンを検索</translation>
    </message>
    <message>
        <source>&amp;search:</source>
        <translation>検索(&amp;S)：</translation>
    </message>
    <message>
        <source>cities</source>
        <translation>都市</translation>
    </message>
    <message>
        <source>&amp;cities:</source>
        <translation>都市(&amp;C)：</translation>
    </message>
    <message>
        <source>l&amp;atitude (degrees, north positive)</source>
        <translation>緯度(&amp;A)（度、北が正）</translation>
    </message>
    <message>
        <source>l&amp;ongitude (degrees, east positive)</source>
        <translation>経度(&amp;O)（度、東が正）</translation>
    </message>
    <message>
        <source>&amp;default place</source>
        <translation>既定の場所(&amp;D)</translation>
    </message>
    <message>
        <source>not a place yet</source>
        <translation>まだ場所ではありません</translation>
    </message>
    <message>
        <source>No city, town or time zone matches &quot;%1&quot;: type %2.</source>
        <translation>「%1」に合う都市・町・タイムゾーンはありません。%2 を入力してください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not %2.</source>
        <translation>「%1」は %2 ではありません。</translation>
    </message>
    <message>
        <source>No city, town or time zone matches &quot;%1&quot;: did you mean %2? Else type %3.</source>
        <translation>「%1」に合う都市・町・タイムゾーンはありません。もしかして %2 ですか? それ以外なら %3 を入力してください。</translation>
    </message>
</context>
<context>
    <name>TSkyList</name>
    <message>
        <source>what is up</source>
        <translation>今見える天体</translation>
    </message>
    <message>
        <source>&amp;filter:</source>
        <translation>絞り込み(&amp;F)：</translation>
    </message>
    <message>
        <source>filter the list by name or constellation</source>
        <translation>名前か星座で一覧を絞り込む</translation>
    </message>
    <message>
        <source>stars and constellations above the horizon</source>
        <translation>地平線より上の星と星座</translation>
    </message>
    <message>
        <source>clear the filter</source>
        <translation>フィルターを消去</translation>
    </message>
</context>
<context>
    <name>TSkyListModel</name>
    <message>
        <source>%1 (constellation)</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>hip</source>
        <translation>HIP</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>magnitude</source>
        <translation>等級</translation>
    </message>
    <message>
        <source>altitude</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>azimuth</source>
        <translation>方位角</translation>
    </message>
</context>
<context>
    <name>TTonight</name>
    <message>
        <source>tonight</source>
        <translation>今夜</translation>
    </message>
    <message>
        <source>The night of %1 to %2 at %3; times on the clocks of %4 (%5)</source>
        <translation>%1 から %2 にかけての夜、%3。時刻は %4（%5）の時計による</translation>
    </message>
    <message>
        <source>the Sun and the twilights</source>
        <translation>太陽と薄明</translation>
    </message>
    <message>
        <source>evening</source>
        <translation>夕方</translation>
    </message>
    <message>
        <source>morning</source>
        <translation>明け方</translation>
    </message>
    <message>
        <source>sunset, sunrise</source>
        <translation>日の入り・日の出</translation>
    </message>
    <message>
        <source>civil twilight ends, begins</source>
        <translation>常用薄明の終わり・始まり</translation>
    </message>
    <message>
        <source>nautical twilight</source>
        <translation>航海薄明</translation>
    </message>
    <message>
        <source>astronomical twilight</source>
        <translation>天文薄明</translation>
    </message>
    <message>
        <source>not that dark</source>
        <translation>そこまで暗くならない</translation>
    </message>
    <message>
        <source>dark all night</source>
        <translation>一晩中暗い</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>the Moon and the planets tonight</source>
        <translation>今夜の月と惑星</translation>
    </message>
    <message>
        <source>rises</source>
        <translation>出</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>南中</translation>
    </message>
    <message>
        <source>sets</source>
        <translation>入り</translation>
    </message>
    <message>
        <source>after dark</source>
        <translation>暗くなってから</translation>
    </message>
    <message>
        <source>never rises</source>
        <translation>昇らない</translation>
    </message>
    <message>
        <source>never sets</source>
        <translation>沈まない</translation>
    </message>
    <message>
        <source>%1 at %2°</source>
        <translation>%1 高度 %2°</translation>
    </message>
    <message>
        <source>visible %1–%2</source>
        <translation>見える %1–%2</translation>
    </message>
    <message>
        <source>not up after dark</source>
        <translation>暗い間は昇っていない</translation>
    </message>
    <message>
        <source>Rising, culmination and setting from noon to noon.</source>
        <translation>出・南中・入りは正午から正午まで。</translation>
    </message>
    <message>
        <source>Dark enough for the planets (the Sun below −12°) from %1 to %2.</source>
        <translation>惑星が見えるほど暗い（太陽が −12° より下）のは %1 から %2 まで。</translation>
    </message>
    <message>
        <source>The Sun stays above −12°: no dark night.</source>
        <translation>太陽は −12° より下がらず、暗い夜になりません。</translation>
    </message>
    <message>
        <source>the best deep-sky objects tonight</source>
        <translation>今夜の見ごろの星雲・星団・銀河</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>magnitude</source>
        <translation>等級</translation>
    </message>
    <message>
        <source>highest in the dark</source>
        <translation>暗い間の最高</translation>
    </message>
    <message>
        <source>for</source>
        <translation>適した道具</translation>
    </message>
    <message>
        <source>No dark night for the deep sky.</source>
        <translation>星雲・星団・銀河に十分暗い夜はありません。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>the Sun does not set</source>
        <translation>太陽は沈まない</translation>
    </message>
    <message>
        <source>the Sun does not rise</source>
        <translation>太陽は昇らない</translation>
    </message>
    <message>
        <source>in binoculars %1–%2</source>
        <translation>双眼鏡で %1–%2</translation>
    </message>
    <message>
        <source>in a telescope %1–%2</source>
        <translation>望遠鏡で %1–%2</translation>
    </message>
    <message>
        <source>After dark: at least %1° above the horizon while the Sun is more than 12° below it; visible to the eye at magnitude %2 or brighter, in binoculars to %3 (Uranus), else in a telescope (Neptune).</source>
        <translation>暗くなってから: 太陽が地平線下12°より低い間、地平線上%1°以上にあるとき。%2等級より明るければ肉眼で、%3等級まで（天王星）は双眼鏡で、それより暗ければ（海王星）望遠鏡で見える。</translation>
    </message>
</context>
<context>
    <name>ZoneNames</name>
    <message>
        <source>keeps summer time (%1)</source>
        <translation>夏時間あり（%1）</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>、</translation>
    </message>
    <message>
        <source>keeps no summer time (%1)</source>
        <translation>夏時間なし（%1）</translation>
    </message>
    <message>
        <source>%1 names the clocks of more than one offset: %2; give the zone meant</source>
        <translation>%1 は複数のオフセットの時刻を指します: %2。目的のタイムゾーンを指定してください</translation>
    </message>
    <message>
        <source>%1: taken as %2, which %3</source>
        <translation>%1: %2 として扱います（%3）</translation>
    </message>
    <message>
        <source>%1: the time zone of %1, %2</source>
        <translation>%1: %1 のタイムゾーン、%2</translation>
    </message>
    <message>
        <source>%1 has %2 time zones, such as %3; give one of them, or a city</source>
        <translation>%1 には %2 個のタイムゾーンがあります（%3 など）。そのいずれか、または都市を指定してください</translation>
    </message>
    <message>
        <source>give an IANA name such as Europe/Berlin, a city such as Berlin, or an offset from UTC such as UTC+3 or UTC-05:30</source>
        <translation>Europe/Berlin のような IANA 名、Berlin のような都市名、または UTC+3 や UTC-05:30 のような UTC からの時差を指定してください</translation>
    </message>
    <message>
        <source>not a time zone of the system&apos;s database: %1</source>
        <translation>システムのデータベースにあるタイムゾーンではありません: %1</translation>
    </message>
    <message>
        <source>no time zone given: %1</source>
        <translation>タイムゾーンが指定されていません: %1</translation>
    </message>
    <message>
        <source>%1: the time zone of %2, %3</source>
        <translation>%1: %2 のタイムゾーン、%3</translation>
    </message>
    <message>
        <source>%1 is %2 (the database&apos;s Etc/GMT names count hours west of Greenwich)</source>
        <translation>%1 は %2 です(データベースの Etc/GMT 名はグリニッジから西へ時間を数えます)</translation>
    </message>
    <message>
        <source>%1: taken as %2</source>
        <translation>%1: %2 として扱います</translation>
    </message>
</context>
</TS>
