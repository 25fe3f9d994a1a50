<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ChartAccessible</name>
    <message>
        <source>overhead</source>
        <translation>接近天顶</translation>
    </message>
    <message>
        <source>in the north</source>
        <translation>北方</translation>
    </message>
    <message>
        <source>in the north-east</source>
        <translation>东北方</translation>
    </message>
    <message>
        <source>in the east</source>
        <translation>东方</translation>
    </message>
    <message>
        <source>in the south-east</source>
        <translation>东南方</translation>
    </message>
    <message>
        <source>in the south</source>
        <translation>南方</translation>
    </message>
    <message>
        <source>in the south-west</source>
        <translation>西南方</translation>
    </message>
    <message>
        <source>in the west</source>
        <translation>西方</translation>
    </message>
    <message>
        <source>in the north-west</source>
        <translation>西北方</translation>
    </message>
    <message>
        <source>low %1</source>
        <extracomment>How high a star or planet stands, then where: &quot;low in the south-east&quot;.</extracomment>
        <translation>%1低空</translation>
    </message>
    <message>
        <source>halfway up %1</source>
        <translation>%1半空</translation>
    </message>
    <message>
        <source>high %1</source>
        <translation>%1高空</translation>
    </message>
    <message>
        <source>d MMMM</source>
        <extracomment>The day and month a screen reader says for a turn of the chart, as a date format (&quot;15 February&quot;).</extracomment>
        <translation>M月d日</translation>
    </message>
    <message>
        <source>%1, 9 PM</source>
        <extracomment>The date against the chart&apos;s 9PM mark: &quot;15 February, 9 PM&quot;.</extracomment>
        <translation>%1 晚上9点</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>The date and hour, then the place chosen: &quot;15 February, 9 PM at Berlin&quot;.</extracomment>
        <translation>%2，%1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>What is up and where: &quot;Jupiter, high in the south&quot;.</extracomment>
        <translation>%1，%2</translation>
    </message>
</context>
<context>
    <name>CivilTime</name>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n 小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n 分钟</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 does not exist in %2: the clocks jump ahead %3, from %4 to %5 that day; choose %6 or earlier, or %5 or later</source>
        <translation>%1 在 %2 中不存在：当天时钟拨快 %3，从 %4 跳到 %5；请选择 %6 或更早，或 %5 或更晚</translation>
    </message>
    <message>
        <source>%1 does not exist in %2: the clocks jump ahead %3, from %4 to %5; choose %6 or earlier, or %5 or later</source>
        <translation>%1 在 %2 中不存在：时钟拨快 %3，从 %4 跳到 %5；请选择 %6 或更早，或 %5 或更晚</translation>
    </message>
    <message>
        <source>%1 happens twice in %2: first at %3 (%4 UTC), then at %5 (%6 UTC); give the time in UTC to choose one</source>
        <translation>%1 在 %2 中出现两次：第一次在 %3（%4 UTC），第二次在 %5（%6 UTC）；请用 UTC 时间指定其一</translation>
    </message>
    <message>
        <source>%1 does not exist: years run from 0001 to 9999</source>
        <translation>%1 不存在：年份为 0001 至 9999</translation>
    </message>
    <message>
        <source>%1 does not exist: months run from 01 to 12</source>
        <translation>%1 不存在：月份为 01 至 12</translation>
    </message>
    <message>
        <source>%1 does not exist: %2 %3 has %4 days</source>
        <translation>%1 不存在：%3 年%2只有 %4 天</translation>
    </message>
    <message>
        <source>%1 is not a time of day: times run from 00:00 to 23:59</source>
        <translation>%1 不是一天中的时间：时间为 00:00 至 23:59</translation>
    </message>
    <message>
        <source>expected a date and time as &quot;YYYY-MM-DD HH:MM&quot; (or with T between them), such as &quot;2026-12-24 21:00&quot;</source>
        <translation>应为 &quot;YYYY-MM-DD HH:MM&quot; 形式的日期和时间（或中间用 T 分隔），例如 &quot;2026-12-24 21:00&quot;</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A planisphere: a turning star chart for any date, hour and latitude.</source>
        <translation>活动星图：可转动的星图，适用于任何日期、时刻和纬度。</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>显示版本并退出。</translation>
    </message>
    <message>
        <source>The latitude in degrees, negative south, or with N or S (33.9S).</source>
        <translation>纬度（度），南纬为负，或带 N 或 S（33.9S）。</translation>
    </message>
    <message>
        <source>The longitude in degrees, negative west, or with E or W (151.2E).</source>
        <translation>经度（度），西经为负，或带 E 或 W（151.2E）。</translation>
    </message>
    <message>
        <source>A city or town, the largest of that name, or with its country to tell namesakes apart (&quot;Sydney, Canada&quot; or &quot;Sydney, CA&quot;), or a time zone (Europe/Lisbon): its latitude, longitude and zone. Case and accents do not matter (Zurich, tromso).</source>
        <translation>城市或城镇（同名时取最大者，或加上国家以区分同名地点：&quot;Sydney, Canada&quot; 或 &quot;Sydney, CA&quot;），或时区（Europe/Lisbon）：取其纬度、经度和时区。大小写和重音符号无关紧要（Zurich、tromso）。</translation>
    </message>
    <message>
        <source>Draws the window as it shows once the title panel has gone into a PNG file, shows nothing and ends.</source>
        <translation>将标题面板消失后的窗口绘制到 PNG 文件中，不显示任何内容并退出。</translation>
    </message>
    <message>
        <source>The time zone times are read and told in: an IANA name of the system&apos;s database (Europe/Berlin), a city (Berlin: its zone) or an offset from UTC, east positive (UTC+3, UTC-05:30). Without it the place&apos;s zone, else the system&apos;s. Given with no place, the chart&apos;s longitude is that of the zone&apos;s reference city in the zone table (Europe/Berlin: Berlin, 13.37 E), else the zone&apos;s standard offset at 15 degrees an hour.</source>
        <translation>读取和显示时间所用的时区：系统数据库中的 IANA 名称（Europe/Berlin）、城市（Berlin：该城市的时区）或相对 UTC 的偏移，东为正（UTC+3、UTC-05:30）。省略时用地点的时区，否则用系统的。未给出地点时，星图的经度取时区表中该时区参考城市的经度（Europe/Berlin：柏林，13.37 E），否则按每小时 15 度取该时区的标准偏移。</translation>
    </message>
    <message>
        <source>The language of the window, the kit and the messages for this run: %1 (without it, the one chosen in the Sky menu, else the system&apos;s).</source>
        <translation>本次运行中窗口、打印星图和消息所用的语言：%1（省略时用“星空”菜单中选择的语言，否则用系统语言）。</translation>
    </message>
    <message>
        <source>%1: the program takes no file or other argument (see --help)</source>
        <translation>%1：本程序不接受文件或其他参数（参见 --help）</translation>
    </message>
    <message>
        <source>--place %1: no such city or time zone; expected %2</source>
        <translation>--place %1：没有这样的城市或时区；应为 %2</translation>
    </message>
    <message>
        <source>--%1 %2: expected %3</source>
        <translation>--%1 %2：应为 %3</translation>
    </message>
    <message>
        <source>--zone %1: %2</source>
        <translation>--zone %1：%2</translation>
    </message>
    <message>
        <source>--language %1: expected one of %2</source>
        <translation>--language %1：应为 %2 之一</translation>
    </message>
    <message>
        <source>--paper %1: the paper is for --kit, which is not given</source>
        <translation>--paper %1：纸张用于 --kit，但未给出 --kit</translation>
    </message>
    <message>
        <source>--paper %1: expected a4 or letter</source>
        <translation>--paper %1：应为 a4 或 letter</translation>
    </message>
    <message>
        <source>%1 %2: the file must be a .%3 file</source>
        <translation>%1 %2：文件必须是 .%3 文件</translation>
    </message>
    <message>
        <source>%1 %2: %3 is not a folder that can be written to</source>
        <translation>%1 %2：%3 不是可写入的文件夹</translation>
    </message>
    <message>
        <source>%1 %2: the file exists and cannot be written</source>
        <translation>%1 %2：文件已存在且无法写入</translation>
    </message>
    <message>
        <source>; did you mean %1?</source>
        <translation>；您是不是要找 %1？</translation>
    </message>
    <message>
        <source>\x%1</source>
        <translation>\x%1</translation>
    </message>
    <message>
        <source>Shows the sky of this civil date and time in the zone: &quot;YYYY-MM-DD HH:MM&quot;, years 0001 to 9999. Outside 1900 to 2100 the places and times are less certain than stated (a model of the Earth&apos;s rotation), and a line on standard error says so.</source>
        <translation>显示该时区此民用日期和时间的星空：&quot;YYYY-MM-DD HH:MM&quot;，年份 0001 至 9999。在 1900 至 2100 年之外，位置和时间不如所示准确（地球自转模型），标准错误输出中会有一行说明。</translation>
    </message>
    <message>
        <source>Shows the sky of the present moment.</source>
        <translation>显示当前时刻的星空。</translation>
    </message>
    <message>
        <source>Prints the stars of magnitude 4.5 or brighter above the horizon at the place and moment (--at or --now; now without either), brightest first, as tab-separated lines under a header, and ends. Lines starting with # before it say the place, zone and moment used.</source>
        <translation>输出该地点和时刻（--at 或 --now；都没有则为现在）地平线以上亮于 4.5 等的恒星，最亮的在前，以表头下制表符分隔的行输出，然后退出。其前以 # 开头的行说明所用的地点、时区和时刻。</translation>
    </message>
    <message>
        <source>Prints where the Sun, the Moon and the planets stand at the place and moment (--at or --now; now without either), their magnitudes and when they rise, culminate and set that day, and the day&apos;s twilights, and ends. Rise and set say &quot;up&quot; or &quot;down&quot; on a day the body (or, for a twilight, the Sun) stays above or below all day, &quot;-&quot; when it does not cross then; lines starting with # say the place, zone and moment used.</source>
        <translation>输出太阳、月球和行星在该地点和时刻（--at 或 --now；都没有则为现在）的位置、星等、当天的升起、中天和落下时间以及当天的晨昏蒙影，然后退出。天体（晨昏蒙影则为太阳）全天在地平线以上或以下的日子，升落显示为&quot;up&quot;或&quot;down&quot;，当时不穿过地平线则为&quot;-&quot;；以 # 开头的行说明所用的地点、时区和时刻。</translation>
    </message>
    <message>
        <source>Shows the window and every window it opens in night colours, red on black, for this run.</source>
        <translation>本次运行中，以夜间颜色（黑底红色）显示窗口及其打开的每个窗口。</translation>
    </message>
    <message>
        <source>Writes the printed planisphere, its star wheel and holder for the place and the year of the moment on the zone&apos;s clocks, into a PDF or SVG file, shows nothing and ends; lines starting with # on standard output say the place, zone, moment and year used.</source>
        <translation>将该地点和时刻（按时区时钟）所在年份的可打印星图（星盘和底座）写入 PDF 或 SVG 文件，不显示任何内容并退出；标准输出中以 # 开头的行说明所用的地点、时区、时刻和年份。</translation>
    </message>
    <message>
        <source>The kit&apos;s paper: a4 or letter (without it, the locale&apos;s).</source>
        <translation>套件的纸张：a4 或 letter（未指定时按区域设置）。</translation>
    </message>
    <message>
        <source>Prints the Messier and bright deep-sky objects above the horizon at the place and moment (--at or --now; now without either), brightest first, and ends.</source>
        <translation>输出该地点和时刻（--at 或 --now；都没有则为现在）地平线以上的梅西耶天体和明亮深空天体，最亮的在前，然后退出。</translation>
    </message>
    <message>
        <source>Shows the Milky Way and the clusters, nebulae and galaxies on the chart, for this run.</source>
        <translation>本次运行中，在星图上显示银河以及星团、星云和星系。</translation>
    </message>
    <message>
        <source>Leaves the Milky Way and the clusters, nebulae and galaxies off the kit&apos;s star wheel.</source>
        <translation>在套件的星盘上略去银河以及星团、星云和星系。</translation>
    </message>
    <message>
        <source> or .</source>
        <extracomment>Between two kinds of file: &quot;.pdf or .svg&quot;.</extracomment>
        <translation> 或 .</translation>
    </message>
    <message>
        <source> (see --help)</source>
        <translation>（参见 --help）</translation>
    </message>
    <message>
        <source>--no-deep-sky: it leaves the deep sky off the kit, and --kit is not given</source>
        <translation>--no-deep-sky：用于在套件中略去深空天体，但未给出 --kit</translation>
    </message>
    <message>
        <source>--%1 and --%2: %3</source>
        <translation>--%1 和 --%2：%3</translation>
    </message>
    <message>
        <source>give one moment, not both</source>
        <translation>只能给出一个时刻，不能同时给出</translation>
    </message>
    <message>
        <source>--almanac prints the Sun, the Moon and the planets and shows no window; give one</source>
        <translation>--almanac 输出太阳、月亮和行星，不显示窗口；只能给出其一</translation>
    </message>
    <message>
        <source>--kit writes the kit in print colours and shows no window; give one</source>
        <translation>--kit 以打印配色写出星图，不显示窗口；只能给出其一</translation>
    </message>
    <message>
        <source>--list-deep-sky prints the deep-sky objects and shows no window; give one</source>
        <translation>--list-deep-sky 输出深空天体，不显示窗口；只能给出其一</translation>
    </message>
    <message>
        <source>--list prints the stars and shows no window; give one</source>
        <translation>--list 输出恒星，不显示窗口；只能给出其一</translation>
    </message>
    <message>
        <source>A country whose zones keep one clock (India) or an abbreviation used at one offset (EST: America/New_York, with its summer time) is taken as that zone, as standard error says; one of several clocks or offsets (IST) is refused with the zones meant.</source>
        <translation>各时区时间相同的国家（India）或只对应一个时差的缩写（EST：America/New_York，含夏令时）按该时区处理，并在标准错误中说明；对应多个时间或时差的（IST）将被拒绝，并列出可能的时区。</translation>
    </message>
</context>
<context>
    <name>Credits</name>
    <message>
        <source>Places: GeoNames geographical database, www.geonames.org, under the Creative Commons Attribution 4.0 licence (CC BY 4.0).</source>
        <translation>地点：GeoNames 地理数据库，www.geonames.org，采用知识共享署名 4.0 许可协议（CC BY 4.0）。</translation>
    </message>
    <message>
        <source>Stars: XHIP, An Extended Hipparcos Compilation (Anderson &amp; Francis 2012), as packaged with the constellation figures, names and boundaries in the data of d3-celestial 0.7.35, © 2015 Olaf Frohn, under the BSD 3-Clause licence (BSD-3-Clause).</source>
        <translation>恒星：XHIP, An Extended Hipparcos Compilation（Anderson &amp; Francis 2012），取自 d3-celestial 0.7.35 的数据，与其中的星座连线、名称和边界一同提供，© 2015 Olaf Frohn，采用 BSD 三条款许可协议（BSD-3-Clause）。</translation>
    </message>
    <message>
        <source>The Sun, Moon and planets: ERFA, the IAU&apos;s SOFA routines as a library, under the BSD 3-Clause licence (BSD-3-Clause); libnova, under the GNU Lesser General Public License 2.0 or later (LGPL-2.0-or-later).</source>
        <translation>太阳、月球和行星：ERFA，即以库形式提供的国际天文学联合会 SOFA 例程，采用 BSD 三条款许可协议（BSD-3-Clause）；libnova，采用 GNU 宽通用公共许可证 2.0 或更高版本（LGPL-2.0-or-later）。</translation>
    </message>
    <message>
        <source>Qt 6, the toolkit, under the GNU Lesser General Public License 3 (LGPL-3.0-only).</source>
        <translation>Qt 6，图形工具包，采用 GNU 宽通用公共许可证 3（LGPL-3.0-only）。</translation>
    </message>
    <message>
        <source>Liberation Sans 2.1.5, the font, under the SIL Open Font License 1.1 (OFL-1.1).</source>
        <translation>Liberation Sans 2.1.5，字体，采用 SIL 开放字体许可证 1.1（OFL-1.1）。</translation>
    </message>
</context>
<context>
    <name>DayOfSky</name>
    <message>
        <source>sunset %1</source>
        <translation>日落 %1</translation>
    </message>
    <message>
        <source>dusk %1</source>
        <translation>天黑 %1</translation>
    </message>
    <message>
        <source>dawn %1</source>
        <translation>天亮 %1</translation>
    </message>
    <message>
        <source>sunrise %1</source>
        <translation>日出 %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>，</translation>
    </message>
    <message>
        <source>never rises</source>
        <translation>不升起</translation>
    </message>
    <message>
        <source>rises %1</source>
        <translation>升起 %1</translation>
    </message>
    <message>
        <source>highest %1 at %2</source>
        <translation>最高 %1，高度 %2</translation>
    </message>
    <message>
        <source>sets %1</source>
        <translation>落下 %1</translation>
    </message>
    <message>
        <source>never sets</source>
        <translation>不落下</translation>
    </message>
    <message>
        <source>today %1</source>
        <translation>今天 %1</translation>
    </message>
    <message>
        <source>tomorrow %1</source>
        <translation>明天 %1</translation>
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
        <translation>满月</translation>
    </message>
    <message>
        <source>waxing crescent</source>
        <translation>蛾眉月</translation>
    </message>
    <message>
        <source>waning crescent</source>
        <translation>残月</translation>
    </message>
    <message>
        <source>first quarter</source>
        <translation>上弦月</translation>
    </message>
    <message>
        <source>last quarter</source>
        <translation>下弦月</translation>
    </message>
    <message>
        <source>waxing gibbous</source>
        <translation>盈凸月</translation>
    </message>
    <message>
        <source>waning gibbous</source>
        <translation>亏凸月</translation>
    </message>
    <message>
        <source>%1, %2% lit</source>
        <extracomment>The Moon&apos;s phase and lit fraction: &quot;waxing crescent, 23% lit&quot;.</extracomment>
        <translation>%1，照亮 %2%</translation>
    </message>
    <message>
        <source>N</source>
        <translation>北</translation>
    </message>
    <message>
        <source>NNE</source>
        <translation>北东北</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>东北</translation>
    </message>
    <message>
        <source>ENE</source>
        <translation>东东北</translation>
    </message>
    <message>
        <source>E</source>
        <translation>东</translation>
    </message>
    <message>
        <source>ESE</source>
        <translation>东东南</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>东南</translation>
    </message>
    <message>
        <source>SSE</source>
        <translation>南东南</translation>
    </message>
    <message>
        <source>S</source>
        <translation>南</translation>
    </message>
    <message>
        <source>SSW</source>
        <translation>南西南</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>西南</translation>
    </message>
    <message>
        <source>WSW</source>
        <translation>西西南</translation>
    </message>
    <message>
        <source>W</source>
        <translation>西</translation>
    </message>
    <message>
        <source>WNW</source>
        <translation>西西北</translation>
    </message>
    <message>
        <source>NW</source>
        <translation>西北</translation>
    </message>
    <message>
        <source>NNW</source>
        <translation>北西北</translation>
    </message>
</context>
<context>
    <name>DeepSky</name>
    <message>
        <source>open cluster</source>
        <translation>疏散星团</translation>
    </message>
    <message>
        <source>globular cluster</source>
        <translation>球状星团</translation>
    </message>
    <message>
        <source>nebula</source>
        <translation>星云</translation>
    </message>
    <message>
        <source>planetary nebula</source>
        <translation>行星状星云</translation>
    </message>
    <message>
        <source>galaxy</source>
        <translation>星系</translation>
    </message>
    <message>
        <source>star group</source>
        <translation>星群</translation>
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
        <translation>双筒望远镜</translation>
    </message>
    <message>
        <source>a telescope</source>
        <translation>望远镜</translation>
    </message>
    <message>
        <source>Deep-sky objects at least %1° high while it is dark (the Sun below −18°, or −12° where it gets no darker), by magnitude plus one for each air mass above the first at their highest: the eye to magnitude %2, binoculars to %3, a telescope beyond.</source>
        <translation>天黑时(太阳低于−18°,不再更暗之处为−12°)高度至少%1°的深空天体,按星等加上其最高时每超过一个大气质量加一排序:肉眼至%2等,双筒望远镜至%3等,更暗用望远镜。</translation>
    </message>
</context>
<context>
    <name>Failures</name>
    <message>
        <source>there is not enough memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>That could not be done: %1. The window is as it was before.</source>
        <translation>无法完成：%1。窗口保持原样。</translation>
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
        <translation>您的地点</translation>
    </message>
    <message>
        <source>1. Print at actual size (no “fit to page”): the wheel&apos;s outer circle is 179.6 mm across.</source>
        <translation>1. 按实际尺寸打印（不要“适合页面”）：星盘外圆直径为 179.6 毫米。</translation>
    </message>
    <message>
        <source>2. Cut the wheel out along its outer circle. Glue it on thin card if you like.</source>
        <translation>2. 沿外圆剪下星盘。可以贴在薄卡纸上。</translation>
    </message>
    <message>
        <source>3. Pierce both pivots (the crosses at the centres) for a paper fastener.</source>
        <translation>3. 在两个轴心（中心的十字）处打孔，以便穿入双脚钉。</translation>
    </message>
    <message>
        <source>4. The date ring marks local mean midnight at the start of each day.</source>
        <translation>4. 日期环标出每天开始时的地方平时午夜。</translation>
    </message>
    <message>
        <source>1. Cut the holder out along its outer circle, then cut out the sky window along its outline, leaving
    the small disc round the pivot and the bridge that holds it (the window goes round them).</source>
        <translation>1. 沿外圆剪下外盘，再沿轮廓剪出天空窗口，保留轴心周围的小圆片和连接它的桥（窗口绕开它们）。</translation>
    </message>
    <message>
        <source>2. Lay the holder on the wheel, pivots on each other, and join them with a paper fastener.</source>
        <translation>2. 将外盘叠在星盘上，轴心对齐，用双脚钉固定。</translation>
    </message>
    <message>
        <source>3. Turn the wheel until the date stands against the hour on the holder&apos;s rim: the window shows the sky
    at that date and hour, held overhead with the letters toward the directions they name.</source>
        <translation>3. 转动星盘，使日期对准外盘边缘上的时刻：窗口即显示该日期和时刻的星空。将星图举过头顶，使字母朝向它们所示的方向。</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>至 %1</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>自 %1 起</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <translation>%1至%2</translation>
    </message>
    <message>
        <source> and </source>
        <translation>、</translation>
    </message>
    <message>
        <source>Quorvel planisphere: the star wheel (page 1 of 2)</source>
        <translation>Quorvel 活动星图：星盘（第 1 页，共 2 页）</translation>
    </message>
    <message>
        <source>Quorvel planisphere: the holder (page 2 of 2)</source>
        <translation>Quorvel 活动星图：外盘（第 2 页，共 2 页）</translation>
    </message>
    <message>
        <source>Quorvel planisphere for %1, %2</source>
        <translation>%1 的 Quorvel 活动星图，%2</translation>
    </message>
    <message>
        <source>The star wheel on the left, the holder on the right, at actual size.</source>
        <translation>左为星盘，右为外盘，实际尺寸。</translation>
    </message>
    <message>
        <source>    The thick bar outside it is the stretch of the year on %1, with a line across the ring
    where the clocks change.</source>
        <extracomment>Each line break starts a printed line; a line too long for the page is broken again.</extracomment>
        <translation>    外侧的粗条表示一年中实行 %1 的时段，时钟调整之日有一条横跨日期环的线。</translation>
    </message>
    <message>
        <source>    %1 keeps %2 all through %3.</source>
        <translation>    %1 在 %3 年全年使用 %2。</translation>
    </message>
    <message>
        <source>4. The hours are the clocks of %1 (%2) at this longitude: they stand %3 min behind local mean time.</source>
        <translation>4. 时刻为该经度上 %1（%2）的时钟时间：比地方平时慢 %3 分钟。</translation>
    </message>
    <message>
        <source>4. The hours are the clocks of %1 (%2) at this longitude: they stand %3 min ahead of local mean time.</source>
        <translation>4. 时刻为该经度上 %1（%2）的时钟时间：比地方平时快 %3 分钟。</translation>
    </message>
    <message>
        <source>    On %1 (%2 %3, the bar round the wheel&apos;s dates) read the inner, slanted hours.</source>
        <translation>    实行 %1 期间（%3 年 %2，星盘日期外侧的粗条）请读内侧倾斜的时刻。</translation>
    </message>
    <message>
        <source>the file must be a .pdf or .svg file</source>
        <translation>文件必须是 .pdf 或 .svg 文件</translation>
    </message>
    <message>
        <source>the file cannot be written: %1</source>
        <translation>无法写入文件：%1</translation>
    </message>
</context>
<context>
    <name>KitPrinting</name>
    <message>
        <source>Quorvel planisphere</source>
        <translation>Quorvel 活动星图</translation>
    </message>
    <message>
        <source>export kit</source>
        <translation>导出打印星图</translation>
    </message>
    <message>
        <source>The kit is written to %1. Print it at actual size, with no “fit to page”.</source>
        <translation>星图套件已写入 %1。请按实际尺寸打印，不要选择“适合页面”。</translation>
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
        <translation>无法生成图片</translation>
    </message>
    <message>
        <source>--screenshot %1: the file cannot be written: %2</source>
        <translation>--screenshot %1：无法写入文件：%2</translation>
    </message>
    <message>
        <source>--screenshot FILE.png draws the window into a file and --list prints the stars without one</source>
        <translation>--screenshot FILE.png 将窗口绘制到文件中，--list 无需显示器即可输出恒星</translation>
    </message>
    <message>
        <source>the Wayland display %1</source>
        <translation>Wayland 显示 %1</translation>
    </message>
    <message>
        <source>the X display %1</source>
        <translation>X 显示 %1</translation>
    </message>
    <message>
        <source>the display</source>
        <translation>显示器</translation>
    </message>
    <message>
        <source>%1 cannot be reached; %2</source>
        <translation>无法连接%1；%2</translation>
    </message>
    <message>
        <source>the output could not be written: %1</source>
        <translation>无法写入输出：%1</translation>
    </message>
    <message>
        <source>no display found (DISPLAY and WAYLAND_DISPLAY are unset); %1</source>
        <translation>未找到显示器（DISPLAY 和 WAYLAND_DISPLAY 均未设置）；%1</translation>
    </message>
</context>
<context>
    <name>MomentSky</name>
    <message>
        <source>rises next %1</source>
        <translation>下次升起 %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>magnitude %1</source>
        <translation>星等 %1</translation>
    </message>
    <message>
        <source>day</source>
        <translation>白天</translation>
    </message>
    <message>
        <source>civil twilight</source>
        <translation>民用晨昏蒙影</translation>
    </message>
    <message>
        <source>nautical twilight</source>
        <translation>航海晨昏蒙影</translation>
    </message>
    <message>
        <source>astronomical twilight</source>
        <translation>天文晨昏蒙影</translation>
    </message>
    <message>
        <source>night</source>
        <translation>夜晚</translation>
    </message>
    <message>
        <source>alt %1°, az %2° %3</source>
        <translation>高度 %1°，方位 %2° %3</translation>
    </message>
    <message>
        <source>below the horizon (%1)</source>
        <translation>地平线以下（%1）</translation>
    </message>
</context>
<context>
    <name>PlaceSettings</name>
    <message>
        <source>a latitude from -90 to 90 degrees (negative south), or with N or S, such as 33.9S</source>
        <translation>-90 至 90 度的纬度（南为负），或带 N 或 S，例如 33.9S</translation>
    </message>
    <message>
        <source>a longitude from -180 to 180 degrees (negative west), or with E or W, such as 151.2E</source>
        <translation>-180 至 180 度的经度（西为负），或带 E 或 W，例如 151.2E</translation>
    </message>
    <message>
        <source>one of %1 places by a name (Munich, München), with its state or country after a comma (Portland, Maine; Sydney, Canada or Sydney, CA), a time zone (Europe/Lisbon), or a latitude and longitude (51.5, -0.12)</source>
        <translation>%1 个地点之一的名称（Munich、München），逗号后可加州、省或国家（Portland, Maine；Sydney, Canada 或 Sydney, CA），时区（Europe/Lisbon），或纬度和经度（51.5, -0.12）</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>the kept place cannot be read: %1 is not a latitude from -90 to 90 degrees; the default place is shown, and the kept one is left as it is</source>
        <translation>无法读取保存的地点：%1 不是 -90 至 90 度的纬度；显示默认地点，保存的地点保持不变</translation>
    </message>
    <message>
        <source>the kept longitude cannot be read: %1 is not a longitude from -180 to 180 degrees; the place is shown at %2 degrees</source>
        <translation>无法读取保存的经度：%1 不是 -180 至 180 度的经度；地点显示在 %2 度</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which is not a regular file</source>
        <translation>%1 是指向 %2 的链接，而后者不是普通文件</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>不存在的目标</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 不是普通文件</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>无法写入 %1</translation>
    </message>
</context>
<context>
    <name>SkyState</name>
    <message>
        <source>sidereal time %1:%2</source>
        <translation>恒星时 %1:%2</translation>
    </message>
    <message>
        <source>The sky at %1, %2 (Sky → date and time… sets an instant)</source>
        <translation>%1 的星空，%2（星空 → 日期和时间… 可设定时刻）</translation>
    </message>
    <message>
        <source>The sky of %1 at %2, %3</source>
        <translation>%1 %2 的星空，%3</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The read-back, how dark it is, and the night&apos;s times: &quot;…; night (sunset 17:24, dusk 19:15, …)&quot;.</extracomment>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>%1; %2 (%3)</source>
        <translation>%1；%2（%3）</translation>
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
        <translation>%1，位于%2</translation>
    </message>
    <message>
        <source>magnitude %1</source>
        <translation>星等 %1</translation>
    </message>
    <message>
        <source>%1 (constellation)</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>alt %1, az %2 %3</source>
        <extracomment>Where a star stands: its altitude, its azimuth and the compass point of it.</extracomment>
        <translation>高度 %1，方位 %2 %3</translation>
    </message>
    <message>
        <source>below the horizon (%1)</source>
        <translation>地平线以下（%1）</translation>
    </message>
</context>
<context>
    <name>TDateTimeDialog</name>
    <message>
        <source>date and time</source>
        <translation>日期和时间</translation>
    </message>
    <message>
        <source>&amp;now</source>
        <translation>现在(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;date</source>
        <translation>日期(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;time</source>
        <translation>时间(&amp;T)</translation>
    </message>
    <message>
        <source>time &amp;zone</source>
        <translation>时区(&amp;Z)</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2; or choose one of the list.</source>
        <translation>“%1”：%2；或从列表中选择一个。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2.</source>
        <translation>“%1”：%2。</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1。</translation>
    </message>
    <message>
        <source>%1 happens twice in %2. Which one?</source>
        <translation>%1 在 %2 出现两次。是哪一个？</translation>
    </message>
    <message>
        <source>the first, %1</source>
        <translation>第一次，%1</translation>
    </message>
    <message>
        <source>the second, %1</source>
        <translation>第二次，%1</translation>
    </message>
    <message>
        <source>time zone</source>
        <translation>时区</translation>
    </message>
    <message>
        <source>time zones</source>
        <translation>时区列表</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>move 1 degree at a time</source>
        <translation>每次转动 1 度</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>close</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>&amp;print…</source>
        <translation>打印(&amp;P)…</translation>
    </message>
    <message>
        <source>&amp;export kit…</source>
        <translation>导出打印星图(&amp;E)…</translation>
    </message>
    <message>
        <source>&amp;Sky</source>
        <translation>星空(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;place…</source>
        <translation>地点(&amp;P)…</translation>
    </message>
    <message>
        <source>&amp;date and time…</source>
        <translation>日期和时间(&amp;D)…</translation>
    </message>
    <message>
        <source>&amp;now</source>
        <translation>现在(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;follow the clock</source>
        <translation>跟随时钟(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;what is up…</source>
        <translation>当前可见天体(&amp;W)…</translation>
    </message>
    <message>
        <source>night &amp;colours</source>
        <translation>夜间配色(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;tonight…</source>
        <translation>今夜(&amp;T)…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>about</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>&amp;language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>the system&apos;s</source>
        <translation>系统语言</translation>
    </message>
    <message>
        <source>Quorvel will speak %1 from its next start.</source>
        <translation>Quorvel 将在下次启动时使用%1。</translation>
    </message>
    <message>
        <source>by the Quorvel team</source>
        <translation>Quorvel 团队出品</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>The window shows your choice, but it could not be kept for the next start: %1.</source>
        <translation>窗口显示了您的选择，但无法保存到下次启动：%1。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>%1 (c) 2026 The Quorvel team</source>
        <translation>%1 (c) 2026 Quorvel 团队</translation>
    </message>
    <message>
        <source>alt %1°, az %2° %3</source>
        <translation>高度 %1°，方位 %2° %3</translation>
    </message>
    <message>
        <source>magnitude %1</source>
        <translation>星等 %1</translation>
    </message>
    <message>
        <source>below the horizon (%1)</source>
        <translation>地平线以下（%1）</translation>
    </message>
    <message>
        <source>star</source>
        <translation>恒星</translation>
    </message>
    <message>
        <source>moon</source>
        <translation>卫星</translation>
    </message>
    <message>
        <source>planet</source>
        <translation>行星</translation>
    </message>
    <message>
        <source>N</source>
        <translation>北</translation>
    </message>
    <message>
        <source>E</source>
        <translation>东</translation>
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
        <translation>深空天体(&amp;K)</translation>
    </message>
    <message>
        <source>zoom &amp;in</source>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <source>zoom &amp;out</source>
        <translation>缩小(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;actual size</source>
        <translation>实际大小(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;credits and licences…</source>
        <translation>致谢与许可(&amp;C)…</translation>
    </message>
    <message>
        <source>sky chart</source>
        <translation>星图</translation>
    </message>
    <message>
        <source>turns the chart one degree: four minutes later, or a day earlier at the same hour</source>
        <translation>将星图转动一度：晚四分钟，或同一时刻早一天</translation>
    </message>
    <message>
        <source>turn of the chart</source>
        <translation>星图的转动</translation>
    </message>
    <message>
        <source>sky window</source>
        <translation>星空窗口</translation>
    </message>
    <message>
        <source>ring of the chosen star</source>
        <translation>所选恒星的圆环</translation>
    </message>
    <message>
        <source>the Sun, the Moon and the planets</source>
        <translation>太阳、月球和行星</translation>
    </message>
    <message>
        <source>the chart in small</source>
        <translation>缩小的星图</translation>
    </message>
    <message>
        <source>menu bar</source>
        <translation>菜单栏</translation>
    </message>
    <message>
        <source>language</source>
        <extracomment>The Sky menu&apos;s submenu, as a screen reader names it.</extracomment>
        <translation>语言</translation>
    </message>
    <message>
        <source>credits and licences</source>
        <translation>致谢与许可</translation>
    </message>
</context>
<context>
    <name>TPlaceDialog</name>
    <message>
        <source>place</source>
        <translation>地点</translation>
    </message>
    <message>
        <source>a city, town or time zone; Enter takes the first match</source>
        <translation>城市、城镇或时区；按 Enter 选取第一个匹配项</translation>
    </message>
    <message>
        <source>search a city, town or time zone</source>
        <translation>搜索城市、城镇或时区</translation>
    </message>
    <message>
        <source>&amp;search:</source>
        <translation>搜索(&amp;S)：</translation>
    </message>
    <message>
        <source>cities</source>
        <translation>城市</translation>
    </message>
    <message>
        <source>&amp;cities:</source>
        <translation>城市(&amp;C)：</translation>
    </message>
    <message>
        <source>l&amp;atitude (degrees, north positive)</source>
        <translation>纬度(&amp;A)（度，北为正）</translation>
    </message>
    <message>
        <source>l&amp;ongitude (degrees, east positive)</source>
        <translation>经度(&amp;O)（度，东为正）</translation>
    </message>
    <message>
        <source>&amp;default place</source>
        <translation>默认地点(&amp;D)</translation>
    </message>
    <message>
        <source>not a place yet</source>
        <translation>尚不是地点</translation>
    </message>
    <message>
        <source>No city, town or time zone matches &quot;%1&quot;: type %2.</source>
        <translation>没有与“%1”匹配的城市、城镇或时区：请输入%2。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not %2.</source>
        <translation>“%1”不是%2。</translation>
    </message>
    <message>
        <source>No city, town or time zone matches &quot;%1&quot;: did you mean %2? Else type %3.</source>
        <translation>没有与“%1”匹配的城市、城镇或时区：您是不是要找 %2？否则请输入%3。</translation>
    </message>
</context>
<context>
    <name>TSkyList</name>
    <message>
        <source>what is up</source>
        <translation>当前可见天体</translation>
    </message>
    <message>
        <source>&amp;filter:</source>
        <translation>筛选(&amp;F)：</translation>
    </message>
    <message>
        <source>filter the list by name or constellation</source>
        <translation>按名称或星座筛选列表</translation>
    </message>
    <message>
        <source>stars and constellations above the horizon</source>
        <translation>地平线以上的恒星和星座</translation>
    </message>
    <message>
        <source>clear the filter</source>
        <translation>清除筛选</translation>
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
        <translation>名称</translation>
    </message>
    <message>
        <source>magnitude</source>
        <translation>星等</translation>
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
        <translation>%1 至 %2 的夜晚，%3；时间按 %4（%5）的时钟</translation>
    </message>
    <message>
        <source>the Sun and the twilights</source>
        <translation>太阳和晨昏蒙影</translation>
    </message>
    <message>
        <source>evening</source>
        <translation>傍晚</translation>
    </message>
    <message>
        <source>morning</source>
        <translation>清晨</translation>
    </message>
    <message>
        <source>sunset, sunrise</source>
        <translation>日落、日出</translation>
    </message>
    <message>
        <source>civil twilight ends, begins</source>
        <translation>民用晨昏蒙影结束、开始</translation>
    </message>
    <message>
        <source>nautical twilight</source>
        <translation>航海晨昏蒙影</translation>
    </message>
    <message>
        <source>astronomical twilight</source>
        <translation>天文晨昏蒙影</translation>
    </message>
    <message>
        <source>not that dark</source>
        <translation>不会那么暗</translation>
    </message>
    <message>
        <source>dark all night</source>
        <translation>整夜黑暗</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>the Moon and the planets tonight</source>
        <translation>今夜的月亮和行星</translation>
    </message>
    <message>
        <source>rises</source>
        <translation>升起</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>中天</translation>
    </message>
    <message>
        <source>sets</source>
        <translation>落下</translation>
    </message>
    <message>
        <source>after dark</source>
        <translation>天黑后</translation>
    </message>
    <message>
        <source>never rises</source>
        <translation>不升起</translation>
    </message>
    <message>
        <source>never sets</source>
        <translation>不落下</translation>
    </message>
    <message>
        <source>%1 at %2°</source>
        <translation>%1，高度 %2°</translation>
    </message>
    <message>
        <source>visible %1–%2</source>
        <translation>可见 %1–%2</translation>
    </message>
    <message>
        <source>not up after dark</source>
        <translation>天黑后不在空中</translation>
    </message>
    <message>
        <source>Rising, culmination and setting from noon to noon.</source>
        <translation>升起、中天和落下时间为正午至次日正午。</translation>
    </message>
    <message>
        <source>Dark enough for the planets (the Sun below −12°) from %1 to %2.</source>
        <translation>足以观看行星的黑暗时段（太阳低于 −12°）：%1 至 %2。</translation>
    </message>
    <message>
        <source>The Sun stays above −12°: no dark night.</source>
        <translation>太阳始终高于 −12°：没有黑夜。</translation>
    </message>
    <message>
        <source>the best deep-sky objects tonight</source>
        <translation>今晚最佳的深空天体</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>magnitude</source>
        <translation>星等</translation>
    </message>
    <message>
        <source>highest in the dark</source>
        <translation>天黑时最高</translation>
    </message>
    <message>
        <source>for</source>
        <translation>适用</translation>
    </message>
    <message>
        <source>No dark night for the deep sky.</source>
        <translation>没有足够暗的夜晚观测深空天体。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>the Sun does not set</source>
        <translation>太阳不落</translation>
    </message>
    <message>
        <source>the Sun does not rise</source>
        <translation>太阳不升起</translation>
    </message>
    <message>
        <source>in binoculars %1–%2</source>
        <translation>用双筒镜 %1–%2</translation>
    </message>
    <message>
        <source>in a telescope %1–%2</source>
        <translation>用望远镜 %1–%2</translation>
    </message>
    <message>
        <source>After dark: at least %1° above the horizon while the Sun is more than 12° below it; visible to the eye at magnitude %2 or brighter, in binoculars to %3 (Uranus), else in a telescope (Neptune).</source>
        <translation>天黑后：太阳位于地平线下12°以下时，高出地平线至少%1°；亮于%2等肉眼可见，至%3等（天王星）用双筒镜，否则（海王星）用望远镜。</translation>
    </message>
</context>
<context>
    <name>ZoneNames</name>
    <message>
        <source>keeps summer time (%1)</source>
        <translation>实行夏令时（%1）</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>和</translation>
    </message>
    <message>
        <source>keeps no summer time (%1)</source>
        <translation>不实行夏令时（%1）</translation>
    </message>
    <message>
        <source>%1 names the clocks of more than one offset: %2; give the zone meant</source>
        <translation>%1 指多个时差的时间：%2；请给出所指的时区</translation>
    </message>
    <message>
        <source>%1: taken as %2, which %3</source>
        <translation>%1：按 %2 处理，该时区%3</translation>
    </message>
    <message>
        <source>%1: the time zone of %1, %2</source>
        <translation>%1：%1 的时区，%2</translation>
    </message>
    <message>
        <source>%1 has %2 time zones, such as %3; give one of them, or a city</source>
        <translation>%1 有 %2 个时区，如 %3；请给出其中一个，或一个城市</translation>
    </message>
    <message>
        <source>give an IANA name such as Europe/Berlin, a city such as Berlin, or an offset from UTC such as UTC+3 or UTC-05:30</source>
        <translation>请给出 IANA 名称（如 Europe/Berlin）、城市（如 Berlin）或与 UTC 的时差（如 UTC+3 或 UTC-05:30）</translation>
    </message>
    <message>
        <source>not a time zone of the system&apos;s database: %1</source>
        <translation>不是系统数据库中的时区：%1</translation>
    </message>
    <message>
        <source>no time zone given: %1</source>
        <translation>未给出时区：%1</translation>
    </message>
    <message>
        <source>%1: the time zone of %2, %3</source>
        <translation>%1：%2 的时区，%3</translation>
    </message>
    <message>
        <source>%1 is %2 (the database&apos;s Etc/GMT names count hours west of Greenwich)</source>
        <translation>%1 即 %2（数据库中的 Etc/GMT 名称按格林尼治以西计算小时）</translation>
    </message>
    <message>
        <source>%1: taken as %2</source>
        <translation>%1：按 %2 处理</translation>
    </message>
</context>
</TS>
