<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>CommandLine</name>
    <message>
        <source>Играть в этот раз на языке &lt;язык&gt;: ru (русский) или en (английский). Без этого параметра игра начинается на языке, в последний раз выбранном в её меню, иначе на первом из языков системы, какой в ней есть, иначе по-русски.</source>
        <extracomment>--help: the option&apos;s value is shown as &lt;язык&gt;, the name below, which this text repeats.</extracomment>
        <translation>Play in &lt;language&gt; for this run: ru (Russian) or en (English). Without it the game starts in the language last chosen from its menu, else in the first of the system&apos;s languages that it has, else in Russian.</translation>
    </message>
    <message>
        <source>язык</source>
        <extracomment>--help: the name of --lang&apos;s value, shown in angle brackets: --lang &lt;язык&gt;.</extracomment>
        <translation>language</translation>
    </message>
    <message>
        <source>Играть в этом терминале, без окна: отрывки текстом, варианты под номерами. Через канал (pipe) читает по одному выбору на строку и пишет стенограмму.</source>
        <translation>Play on this terminal, with no window: the passages as text, the options numbered. Through a pipe it reads one choice a line and writes a transcript.</translation>
    </message>
    <message>
        <source>Кварбело (Kvarbelo) — шуточный текстовый квест на русском и английском. Работают и параметры Qt, например -platform.</source>
        <extracomment>--help: the line under &quot;Usage:&quot;.</extracomment>
        <translation>Kvarbelo (Кварбело), a comic text adventure in Russian and English. Qt&apos;s options, such as -platform, work too.</translation>
    </message>
    <message>
        <source>нет языка «%1» для --lang: ru или en</source>
        <translation>unknown language &apos;%1&apos; for --lang: ru or en</translation>
    </message>
</context>
<context>
    <name>Companion</name>
    <message>
        <source>Отменить</source>
        <extracomment>A menu entry: take back the last choice.</extracomment>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Повторить</source>
        <extracomment>A menu entry: make again a choice taken back.</extracomment>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>New Game</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Прочитать снова</source>
        <extracomment>A menu entry for screen reader users: the passage is read out once more.</extracomment>
        <translation>Read Again</translation>
    </message>
    <message>
        <source>Меню</source>
        <extracomment>The entry (Shift+F10) that opens the game&apos;s menu, as a screen reader names it.</extracomment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Начать заново?</source>
        <translation>Start again?</translation>
    </message>
    <message>
        <source>Да</source>
        <extracomment>A question&apos;s answer button: yes, start again (or continue).</extracomment>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <extracomment>A question&apos;s answer button: no, go on with the game in play.</extracomment>
        <translation>No</translation>
    </message>
    <message>
        <source>English</source>
        <extracomment>The entry that switches the game to the other language, named in that language.</extracomment>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Продолжить с того же места? Нынешняя игра будет прервана.</source>
        <translation>Continue where you left off? The game in play now will be abandoned.</translation>
    </message>
    <message>
        <source>Продолжить с того же места</source>
        <translation>Continue where you left off</translation>
    </message>
    <message>
        <source>Всегда продолжать при запуске</source>
        <translation>Always continue at start</translation>
    </message>
    <message>
        <source>Нечего отменять</source>
        <translation>Nothing to undo</translation>
    </message>
    <message>
        <source>Нечего повторять</source>
        <translation>Nothing to redo</translation>
    </message>
</context>
<context>
    <name>Endings</name>
    <message>
        <source>Концовки…</source>
        <translation>Endings…</translation>
    </message>
    <message>
        <source>Отмечать пройденные варианты</source>
        <translation>Mark Options Already Chosen</translation>
    </message>
    <message>
        <source>Новая концовка: %1 из %2</source>
        <translation>New ending: %1 of %2</translation>
    </message>
    <message>
        <source>уже выбирали</source>
        <extracomment>Said of an option (to a screen reader, and under the pointer) that was chosen here before in some game.</extracomment>
        <translation>chosen before</translation>
    </message>
</context>
<context>
    <name>EndingsBook</name>
    <message>
        <source>Концовки</source>
        <translation>Endings</translation>
    </message>
    <message>
        <source>Забыть найденные концовки…</source>
        <translation>Forget Endings Found…</translation>
    </message>
    <message>
        <source>dd.MM.yyyy HH:mm</source>
        <extracomment>The date and time an ending was first reached, as QDateTime::toString() reads them.</extracomment>
        <translation>d MMM yyyy &apos;at&apos; HH:mm</translation>
    </message>
    <message numerus="yes">
        <source>%1 раз</source>
        <extracomment>How often an ending has been reached, for a line of the book; a form may say it in words (English &quot;once&quot;).</extracomment>
        <translation>
            <numerusform>once</numerusform>
            <numerusform>%1 times</numerusform>
        </translation>
    </message>
    <message>
        <source>Найдено концовок: %1 из %2</source>
        <translation>Endings found: %1 of %2</translation>
    </message>
    <message>
        <source>Найденные концовки не сохраняются: не удалось записать %1</source>
        <translation>The endings found are not being saved: could not write %1</translation>
    </message>
    <message>
        <source>Забыть все найденные концовки и пройденные варианты? Этого не вернуть.</source>
        <translation>Forget all the endings found and all the options chosen? This cannot be undone.</translation>
    </message>
    <message>
        <source>Забыть</source>
        <translation>Forget</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Первый вопрос</source>
        <extracomment>A chapter, named in the book beside its endings not found yet.</extracomment>
        <translation>The First Question</translation>
    </message>
    <message>
        <source>Незнакомец</source>
        <extracomment>A chapter, named in the book beside its endings not found yet.</extracomment>
        <translation>The Stranger</translation>
    </message>
    <message>
        <source>Темнота и котел</source>
        <extracomment>A chapter, named in the book beside its endings not found yet.</extracomment>
        <translation>The Dark and the Cauldron</translation>
    </message>
    <message>
        <source>Чудовище</source>
        <extracomment>A chapter, named in the book beside its endings not found yet.</extracomment>
        <translation>The Monster</translation>
    </message>
    <message>
        <source>Зал чертей</source>
        <extracomment>A chapter, named in the book beside its endings not found yet.</extracomment>
        <translation>The Hall of Devils</translation>
    </message>
    <message>
        <source>Пари с чертом</source>
        <extracomment>A chapter, named in the book beside its endings not found yet.</extracomment>
        <translation>A Wager with a Devil</translation>
    </message>
    <message>
        <source>Желания</source>
        <extracomment>A chapter, named in the book beside its endings not found yet.</extracomment>
        <translation>The Wishes</translation>
    </message>
    <message>
        <source>Черт на Куличках</source>
        <extracomment>A chapter, named in the book beside its endings not found yet.</extracomment>
        <translation>The Devil at Kulichki</translation>
    </message>
    <message>
        <source>Древний космонавт</source>
        <extracomment>An ending&apos;s title in the book, where the player finds it: headline style (English: title case).</extracomment>
        <translation>The Ancient Astronaut</translation>
    </message>
    <message>
        <source>Эра на выбор</source>
        <translation>Pick an Era, Any Era</translation>
    </message>
    <message>
        <source>Не та эра</source>
        <translation>Right Year, Wrong Era</translation>
    </message>
    <message>
        <source>Можно закрывать программу</source>
        <extracomment>The passage ends &quot;You may now close the program&quot; (Можно закрывать программу).</extracomment>
        <translation>It&apos;s Now Safe to Close the Game</translation>
    </message>
    <message>
        <source>Хлебом по голове</source>
        <translation>Assault with a Deadly Loaf</translation>
    </message>
    <message>
        <source>Сходил за хлебушком</source>
        <translation>Just Popped Out for Bread</translation>
    </message>
    <message>
        <source>Пошел, куда послали</source>
        <extracomment>He was told &quot;Иди ты...&quot; (&quot;Go to...&quot;) and went: the idiom &quot;послать&quot; is to tell someone where to go.</extracomment>
        <translation>Told Where to Go, He Went</translation>
    </message>
    <message>
        <source>Нет так нет</source>
        <extracomment>The idiom &quot;no it is, then&quot;: said when an offer is turned down (the glossary: &quot;Suit Yourself&quot;).</extracomment>
        <translation>Suit Yourself</translation>
    </message>
    <message>
        <source>Сверху капает яд</source>
        <translation>Poison on Tap</translation>
    </message>
    <message>
        <source>Досиделись</source>
        <extracomment>&quot;Sat until it came to this&quot;: Vasya kept sitting and starved.</extracomment>
        <translation>Sit Happens</translation>
    </message>
    <message>
        <source>Людоеды спешат на помощь</source>
        <translation>Cannibals to the Rescue</translation>
    </message>
    <message>
        <source>Влип насовсем</source>
        <translation>Stuck Till Kingdom Come</translation>
    </message>
    <message>
        <source>Лип и лип</source>
        <extracomment>&quot;Stuck and stuck&quot;: Vasya stayed stuck until he starved.</extracomment>
        <translation>Sticking With It</translation>
    </message>
    <message>
        <source>Голлм!</source>
        <extracomment>What Vasya cries at the end, hunched and blue in the tunnels: a creature&apos;s gulp (the glossary: &quot;Gollum!&quot;).</extracomment>
        <translation>Gollum!</translation>
    </message>
    <message>
        <source>Суп из Васи</source>
        <translation>Cream of Vasya</translation>
    </message>
    <message>
        <source>Слишком болтливый</source>
        <translation>Too Chatty to Live</translation>
    </message>
    <message>
        <source>Чудовища быстрее</source>
        <translation>Monsters Run Faster</translation>
    </message>
    <message>
        <source>Скользкое горло</source>
        <translation>Went Down Smoothly</translation>
    </message>
    <message>
        <source>Чудовище легло спать</source>
        <translation>Let Sleeping Monsters Lie</translation>
    </message>
    <message>
        <source>Обратной дороги нет</source>
        <translation>There&apos;s No Going Back</translation>
    </message>
    <message>
        <source>Домой не вернуться</source>
        <translation>You Can&apos;t Go Home Again</translation>
    </message>
    <message>
        <source>Собрат КиберДемона</source>
        <translation>CyberDemon&apos;s New Brother</translation>
    </message>
    <message>
        <source>Откормили и съели</source>
        <translation>Fed, Then Fed On</translation>
    </message>
    <message>
        <source>Карьера в аду</source>
        <translation>A Hell of a Career</translation>
    </message>
    <message>
        <source>Съеден в 21-м веке</source>
        <translation>A 21st-Century Snack</translation>
    </message>
    <message>
        <source>Даже имени не спросил</source>
        <translation>Didn&apos;t Even Ask Your Name</translation>
    </message>
    <message>
        <source>Тезок не едим</source>
        <translation>We Don&apos;t Eat Namesakes</translation>
    </message>
    <message>
        <source>Две левые ноги</source>
        <translation>Two Left Feet</translation>
    </message>
    <message>
        <source>Вот спасибо!</source>
        <extracomment>The little man&apos;s last words in that ending: &quot;Why, thank you!&quot;</extracomment>
        <translation>Why, Thank You!</translation>
    </message>
    <message>
        <source>Голодная невеста</source>
        <translation>A Bride with an Appetite</translation>
    </message>
    <message>
        <source>Дульсимо без грима</source>
        <translation>Dulsimo au Naturel</translation>
    </message>
    <message>
        <source>Мир на пять секунд</source>
        <translation>Five Seconds of World Peace</translation>
    </message>
    <message>
        <source>Глюки Windows 2100</source>
        <translation>Windows 2100 Has Encountered a Problem</translation>
    </message>
    <message>
        <source>Тырмано до конца жизни</source>
        <translation>Tyrmano on Loop for Life</translation>
    </message>
    <message>
        <source>Штурм &quot;Дома-2&quot;</source>
        <translation>Storming the &quot;Big Brother&quot; House</translation>
    </message>
    <message>
        <source>Диски без видика</source>
        <translation>All Discs, No Player</translation>
    </message>
    <message>
        <source>Лопнул от смеха</source>
        <translation>Split His Sides</translation>
    </message>
    <message>
        <source>Люди в черном</source>
        <translation>Men in Black</translation>
    </message>
    <message>
        <source>Двадцать тонн Поттера</source>
        <translation>Twenty Tons of Potter</translation>
    </message>
    <message>
        <source>Экспонат зоопарка</source>
        <translation>Zoo Exhibit, Vintage 2006</translation>
    </message>
    <message>
        <source>Мальдивы с хлебушком</source>
        <translation>The Maldives, Bread Included</translation>
    </message>
    <message>
        <source>Тоска по хлебушку</source>
        <translation>Homesick for Bread</translation>
    </message>
    <message>
        <source>Катя и самооборона</source>
        <translation>Katya and the Art of Self-Defence</translation>
    </message>
    <message>
        <source>Нечем угостить Катю</source>
        <translation>Katya&apos;s Dinner Date</translation>
    </message>
    <message>
        <source>Ни черта не надо</source>
        <extracomment>A pun on черт, as the option &quot;Ни черта мне от тебя, Черт, не надо&quot; (the glossary: &quot;Not a Blessed Thing&quot;).</extracomment>
        <translation>Not a Blessed Thing</translation>
    </message>
    <message>
        <source>%1. ??? (%2)</source>
        <extracomment>An ending not found yet, its title hidden: its number in the book, then its chapter.</extracomment>
        <translation>%1. ??? (%2)</translation>
    </message>
    <message>
        <source>%1. ??? (%2) — полная победа</source>
        <extracomment>The full win, not found yet, its title hidden: its number in the book, then its chapter.</extracomment>
        <translation>%1. ??? (%2) — full victory</translation>
    </message>
    <message>
        <source>%1. %2 — %3, впервые %4</source>
        <extracomment>An ending found: its number in the book, its title, how often it was reached (&quot;3 раза&quot;), when first.</extracomment>
        <translation>%1. %2 — %3, first on %4</translation>
    </message>
    <message>
        <source>%1. %2 — полная победа — %3, впервые %4</source>
        <extracomment>The full win found: its number in the book, its title, how often it was reached (&quot;3 раза&quot;), when first.</extracomment>
        <translation>%1. %2 — full victory — %3, first on %4</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Справка — %1</source>
        <extracomment>The help window&apos;s title; %1 is the game&apos;s name.</extracomment>
        <translation>Help — %1</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Кварбело — шуточный текстовый квест. Вася идёт из магазина домой с пятью булками хлеба, и тут из-под земли вылезает мужичонка и отправляет его «на Кулички», к Чёрту, за второй волшебной синей ногой по имени Кварбело. Читайте каждый отрывок в окне текста и выбирайте, что делать Васе, кнопками под ним. Большинство выборов кончают игру (концовок 45); после каждой концовки кнопка THE END начинает игру заново с первого вопроса. Донесёт ли Вася хлеб, решает несколько поздних поворотов, и полная победа — только с хлебом до последней сцены.

Клавиши

Игра
Ctrl+Z, Backspace — отменить последний выбор: вернуться к сцене перед ним, как она была; снова и снова, до первого вопроса этой игры
Ctrl+Shift+Z, Ctrl+Y — повторить отменённые выборы, пока не сделан новый
Ctrl+N — новая игра: первый вопрос, как после THE END; посреди игры сначала спрашивает «Начать заново?» (Enter — да, Escape — нет)
Ctrl+O — продолжить с того же места: сцена, в которой вы оставили прошлую игру, с её историей отмен; «Всегда продолжать при запуске» в меню игры делает это при каждом запуске
Ctrl+H — книга концовок: сколько из 45 вы нашли и какие; Escape или Enter закрывает её
Ctrl+M — карта: сцены, которые вы уже видели, выходы, по которым прошли, и «?» на месте остальных
Ctrl+Q — выход
Ctrl+L — English: вся игра по-английски (в английской игре эта же клавиша — «Русский»)
F1 — эта справка; Escape закрывает её
R (в русской раскладке К) — для программы экранного доступа: прочитать текущий отрывок ещё раз
V (в русской раскладке М) — голос игры: читает вслух, на языке игры, каждый новый отрывок, вариант в фокусе, окно сообщения и новую концовку и замолкает от следующей клавиши; R — ещё раз текущий отрывок. Голос включён, пока не работает программа экранного доступа; V или «Голос игры» в меню включают и выключают его, и игра это запоминает
Клавиша, которой сейчас нечего делать (цифра, под которой нет варианта; отмена, когда отменять нечего), отвечает звонком, а программе экранного доступа — словом: «Нет такого варианта», «Нечего отменять»
Shift+F10, клавиша контекстного меню, правая кнопка мыши вне кнопок выбора — меню игры: те же действия и «Отмечать пройденные варианты» — уголок на вариантах, которые вы уже выбирали в любой игре
Все эти клавиши работают и в русской раскладке.

Выбор
Вниз, Вверх — перейти к следующему или предыдущему варианту в порядке чтения: сверху вниз, затем слева направо
Вправо, Влево — то же в ряду вариантов рядом друг с другом (напёрстки)
Пробел, Enter — выбрать вариант в фокусе
1 … 9 — выбрать первый … девятый вариант в порядке чтения, где бы ни был фокус, и цифрами цифровой клавиатуры тоже; где варианты подписаны цифрами (напёрстки «1», «1», «1», «2»), цифра выбирает первый вариант с этой подписью
Tab, Shift+Tab — перейти между текстом и видимыми вариантами

Текст
Стрелки, Page Up, Page Down, Home, End, пробел — двигаться по тексту и прокручивать его
Ctrl+A, Ctrl+C — выделить всё, копировать

Окно сообщения
Enter, Escape, пробел — закрыть его

Карта
Двойной щелчок по сцене или Enter на ней в списке — вернуться к ней: игра начинается заново и проходит кратчайшим известным путём; отмена ведёт назад по этому пути
Ctrl+колесо мыши, Ctrl+плюс, Ctrl+минус — масштаб
Стрелки, перетаскивание мышью — сдвинуть карту
Escape — закрыть карту</source>
        <translation>Kvarbelo is a comic text adventure. Vasya is walking home from the shop with five loaves of bread when a little man climbs out of the ground and sends him &quot;to the Devil at Kulichki&quot; to fetch a second magic blue leg called Kvarbelo. Read each passage in the text pane and choose what Vasya does with the buttons under it. Most choices end the game (there are 45 endings); after every ending, the button marked THE END starts the game again from the first question. A few late turns decide whether Vasya gets his bread through, and the full victory comes only with the bread carried all the way to the last scene.

Keys

Game
Ctrl+Z, Backspace — undo the last choice: go back to the scene before it, just as it was; again and again, back to the first question of this game
Ctrl+Shift+Z, Ctrl+Y — redo the undone choices, until a new one is made
Ctrl+N — new game: the first question, as after THE END; in the middle of a game it first asks &quot;Start again?&quot; (Enter — yes, Escape — no)
Ctrl+O — continue where you left off: the scene you left the last game in, with its undo history; &quot;Always continue at start&quot; in the game&apos;s menu does it at every start
Ctrl+H — the book of endings: how many of the 45 you have found, and which; Escape or Enter closes it
Ctrl+M — the map: the scenes you have already seen, the exits you have taken, and a &quot;?&quot; in place of the rest
Ctrl+Q — quit
Ctrl+L — the whole game in Russian (the menu names it in Russian; in the Russian game the same key is &quot;English&quot;)
F1 — this help; Escape closes it
R (the same key in the Russian layout) — for a screen reader: read the current passage again
V (the same key in the Russian layout) — the game&apos;s voice: reads aloud, in the game&apos;s language, each new passage, the option in focus, the message window and a new ending, and falls silent at the next key; R reads the current passage again. It is on unless a screen reader is running; V or &quot;Game Voice&quot; in the menu turns it on and off, and the game remembers
A key with nothing to do just now (a digit with no option under it; undo with nothing to undo) answers with the bell, and tells a screen reader in a word: &quot;No such option&quot;, &quot;Nothing to undo&quot;
Shift+F10, the context menu key, the right mouse button away from the option buttons — the game&apos;s menu: the same actions, and &quot;Mark Options Already Chosen&quot; — a corner mark on the options you have already chosen in any game
All these keys work in the Russian keyboard layout too.

Choosing
Down, Up — go to the next or previous option in reading order: top to bottom, then left to right
Right, Left — the same along a row of options side by side (the thimbles)
Space, Enter — choose the option in focus
1 … 9 — choose the first … ninth option in reading order, wherever the focus is, with the numeric keypad&apos;s digits too; where the options are labelled with digits (the thimbles &quot;1&quot;, &quot;1&quot;, &quot;1&quot;, &quot;2&quot;), a digit chooses the first option with that label
Tab, Shift+Tab — move between the text and the visible options

Text
Arrow keys, Page Up, Page Down, Home, End, Space — move through the text and scroll it
Ctrl+A, Ctrl+C — select all, copy

Message window
Enter, Escape, Space — close it

Map
Double-click on a scene, or Enter on it in the list — go back to it: the game starts again and plays the shortest known way there; undo leads back along that way
Ctrl+mouse wheel, Ctrl+plus, Ctrl+minus — zoom
Arrow keys, dragging with the mouse — move the map
Escape — close the map</translation>
    </message>
</context>
<context>
    <name>Map</name>
    <message>
        <source>Карта…</source>
        <translation>Map…</translation>
    </message>
</context>
<context>
    <name>MapWindow</name>
    <message>
        <source>Карта</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Сцены</source>
        <extracomment>The map&apos;s list of the scenes seen, as a screen reader names it.</extracomment>
        <translation>Scenes</translation>
    </message>
    <message>
        <source>%1 — с хлебом</source>
        <extracomment>The map&apos;s list: a scene told from another that begins alike by the bread, which Vasya still carries.</extracomment>
        <translation>%1 — with the bread</translation>
    </message>
    <message>
        <source>%1 — без хлеба</source>
        <extracomment>The map&apos;s list: a scene told from another that begins alike by the bread, which Vasya has lost.</extracomment>
        <translation>%1 — without the bread</translation>
    </message>
    <message>
        <source>%1 — с хлебом или без</source>
        <extracomment>The map&apos;s list: an ending reached whether Vasya carries the bread or not.</extracomment>
        <translation>%1 — with or without the bread</translation>
    </message>
    <message>
        <source>Конец: %1</source>
        <extracomment>The map&apos;s list: an ending (not the full win), named by its scene&apos;s first words.</extracomment>
        <translation>Ending: %1</translation>
    </message>
    <message>
        <source>%1 (вы здесь)</source>
        <extracomment>The map&apos;s list: the scene the game is in now.</extracomment>
        <translation>%1 (you are here)</translation>
    </message>
    <message>
        <source>уровень 1</source>
        <translation>level 1</translation>
    </message>
    <message>
        <source>уровень 2</source>
        <translation>level 2</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>%1: включено</source>
        <translation>%1: on</translation>
    </message>
    <message>
        <source>%1: выключено</source>
        <translation>%1: off</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>1000 год до н.э.</source>
        <translation>1000 BC</translation>
    </message>
    <message>
        <source>2000 год любой эры</source>
        <translation>The year 2000 of any era</translation>
    </message>
    <message>
        <source>1961 год до н.э.</source>
        <translation>1961 BC</translation>
    </message>
    <message>
        <source>1961 год н.э.</source>
        <translation>1961 AD</translation>
    </message>
    <message>
        <source>Убежать</source>
        <extracomment>An option: run away (from the stranger here, from the monster in its scene); every caption tells Vasya what to do.</extracomment>
        <translation>Run away</translation>
    </message>
    <message>
        <source>Яростно защищаться от незнакомца пятью булками свежего черного хлеба высшего сорта весом по 0,8 кг булка</source>
        <translation>Fiercely fend off the stranger with five loaves of fresh top-grade black bread, 0.8&#xa0;kg per loaf</translation>
    </message>
    <message>
        <source>Пойти дальше</source>
        <translation>Walk on</translation>
    </message>
    <message>
        <source>Спросить у незнакомца дорогу</source>
        <translation>Ask the stranger the way</translation>
    </message>
    <message>
        <source>Поиграть с ним в гляделки</source>
        <translation>Have a staring contest with him</translation>
    </message>
    <message>
        <source>Идти</source>
        <extracomment>An option: go, as the stranger has just told Vasya to (&quot;Иди ты...&quot;, a curse cut short: &quot;Go to...&quot;); in the darkness, the answer to &quot;Будем сидеть дальше или можно уже идти?&quot;.</extracomment>
        <translation>Go</translation>
    </message>
    <message>
        <source>Играть в гляделки</source>
        <translation>Have a staring contest</translation>
    </message>
    <message>
        <source>Накормить хлебушком бедного мужичка</source>
        <translation>Feed the poor little fellow some nice bread</translation>
    </message>
    <message>
        <source>Да</source>
        <extracomment>An option: the answer to the question that ends the passage: the stranger&apos;s &quot;Договорились?&quot; and the devil&apos;s wager, &quot;Идет?&quot; (both &quot;Deal?&quot;).</extracomment>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <extracomment>An option: the answer to the question that ends the passage: the stranger&apos;s &quot;Договорились?&quot; and the devil&apos;s wager, &quot;Идет?&quot; (both &quot;Deal?&quot;).</extracomment>
        <translation>No</translation>
    </message>
    <message>
        <source>Сидеть на месте</source>
        <translation>Sit tight</translation>
    </message>
    <message>
        <source>Идти на рык</source>
        <translation>Head towards the roar</translation>
    </message>
    <message>
        <source>Идти в другую сторону, только бы подальше отсюда</source>
        <translation>Go the other way, anywhere, as long as it&apos;s far from here</translation>
    </message>
    <message>
        <source>Прыгать на месте</source>
        <translation>Jump up and down</translation>
    </message>
    <message>
        <source>Подманить рычащего с помощью хлебушка</source>
        <translation>Lure the roarer out with some nice bread</translation>
    </message>
    <message>
        <source>Звать на помощь</source>
        <translation>Call for help</translation>
    </message>
    <message>
        <source>Ждать конца света</source>
        <translation>Wait for the end of the world</translation>
    </message>
    <message>
        <source>Тупо липнуть</source>
        <extracomment>An option: Vasya is stuck in something in the dark; this one does nothing about it.</extracomment>
        <translation>Just stay stuck</translation>
    </message>
    <message>
        <source>Сидеть</source>
        <extracomment>An option: keep sitting where he is, in the dark.</extracomment>
        <translation>Sit</translation>
    </message>
    <message>
        <source>Поговорить</source>
        <extracomment>An option: talk to the monster.</extracomment>
        <translation>Talk</translation>
    </message>
    <message>
        <source>Поиграть в гляделки</source>
        <translation>Have a staring contest</translation>
    </message>
    <message>
        <source>Накормить</source>
        <extracomment>An option: feed the monster (with the bread).</extracomment>
        <translation>Feed it</translation>
    </message>
    <message>
        <source>Предложить хлебушек</source>
        <translation>Offer it some nice bread</translation>
    </message>
    <message>
        <source>Убежать, пока не поздно</source>
        <translation>Run away before it&apos;s too late</translation>
    </message>
    <message>
        <source>Гордо подчиниться воле, надеясь застрять в горле у чудища</source>
        <translation>Proudly submit to its will, hoping to get stuck in the monster&apos;s throat</translation>
    </message>
    <message>
        <source>Идти на пятый уровень</source>
        <translation>Go to level five</translation>
    </message>
    <message>
        <source>Не быть</source>
        <extracomment>An option: the answer to the monster&apos;s &quot;Пошли или не будешь?&quot;, which echoes &quot;To be or not to be&quot; (&quot;To go, or not to be?&quot;).</extracomment>
        <translation>Not to be</translation>
    </message>
    <message>
        <source>Идти дальше</source>
        <translation>Go on</translation>
    </message>
    <message>
        <source>Вернуться назад и поискать другой путь</source>
        <translation>Go back and look for another way</translation>
    </message>
    <message>
        <source>Использовать Кварбело</source>
        <translation>Use Kvarbelo</translation>
    </message>
    <message>
        <source>Позвать на помощь</source>
        <translation>Call for help</translation>
    </message>
    <message>
        <source>Ждать</source>
        <extracomment>An option: wait, in the cauldron Vasya has fallen into.</extracomment>
        <translation>Wait</translation>
    </message>
    <message>
        <source>четвертый уровень</source>
        <extracomment>An option that ends the passage&apos;s last sentence (&quot;Так что свободен путь на&quot;): lower case, no full stop.</extracomment>
        <translation>level four</translation>
    </message>
    <message>
        <source>Бежать за чертенком</source>
        <translation>Chase the imp</translation>
    </message>
    <message>
        <source>Плюнуть на все и пойти домой</source>
        <translation>Say &quot;to hell with it&quot; and go home</translation>
    </message>
    <message>
        <source>1</source>
        <extracomment>A thimble: the passage says they are numbered 1, 1 and 1. A digit on a small square button.</extracomment>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <extracomment>A thimble that is not there: the passage numbers them 1, 1 and 1. A digit on a small square button.</extracomment>
        <translation>2</translation>
    </message>
    <message>
        <source>Сдаться</source>
        <extracomment>An option: give up the thimble game (a button beside the four small thimbles, 169 px wide).</extracomment>
        <translation>Give up</translation>
    </message>
    <message>
        <source>Саня и Артем</source>
        <translation>Sanya and Artyom</translation>
    </message>
    <message>
        <source>Дима и Оля</source>
        <translation>Dima and Olya</translation>
    </message>
    <message>
        <source>Толя и Черт</source>
        <extracomment>A guess at the devil&apos;s sons&apos; names: &quot;Черт&quot; here is a name.</extracomment>
        <translation>Tolya and Devil</translation>
    </message>
    <message>
        <source>Черт знает, как их зовут</source>
        <extracomment>A pun: the idiom &quot;the devil (only) knows what they are called&quot;, said to a devil, who does know.</extracomment>
        <translation>The devil only knows what they&apos;re called</translation>
    </message>
    <message>
        <source>Коля и Евлампий</source>
        <translation>Kolya and Evlampy</translation>
    </message>
    <message>
        <source>Кварбело</source>
        <extracomment>A wish: the second leg, Kvarbelo itself.
----------
The game&apos;s name (the magic leg&apos;s too, where a caption or a passage names it): the windows&apos; titles, the task bar&apos;s.</extracomment>
        <translation>Kvarbelo</translation>
    </message>
    <message>
        <source>Тумпасси</source>
        <extracomment>A wish: Tumpassi, a name, transliterated as the glossary has it.</extracomment>
        <translation>Tumpassi</translation>
    </message>
    <message>
        <source>Девушку красивую, умную, верную, сильную и миллиард евро в мелких купюрах. Ах да, и вертолет</source>
        <translation>A girl who is beautiful, clever, faithful and strong, and a billion euros in small notes. Oh yes, and a helicopter</translation>
    </message>
    <message>
        <source>Дульсимо и живую</source>
        <extracomment>A wish: Dulsimo herself; &quot;живую&quot; is &quot;alive&quot;, and &quot;live&quot; as a performer is.</extracomment>
        <translation>Dulsimo, live and in person</translation>
    </message>
    <message>
        <source>Другие варианты...</source>
        <extracomment>An option that turns the page of wishes on.</extracomment>
        <translation>More wishes...</translation>
    </message>
    <message>
        <source>Предыдущие варианты...</source>
        <extracomment>An option that turns the page of wishes back.</extracomment>
        <translation>Previous wishes...</translation>
    </message>
    <message>
        <source>Мир во всем мире</source>
        <translation>World peace</translation>
    </message>
    <message>
        <source>Бесплатный пожизненный спутниковый Интернет и комп с установленной и не тормозящей Unreal 2100</source>
        <translation>Free satellite Internet for life, and a PC that runs Unreal 2100 without any lag</translation>
    </message>
    <message>
        <source>Полное собрание сочинений Тырмано в mp3</source>
        <translation>The complete works of Tyrmano on MP3</translation>
    </message>
    <message>
        <source>Сжечь &quot;Дом-2&quot;</source>
        <translation>Burn down the &quot;Big Brother&quot; house</translation>
    </message>
    <message>
        <source>Полное собрание КВНов 1961 - 2006 на DVD</source>
        <translation>Every Eurovision Song Contest from 1961 to 2006 on DVD</translation>
    </message>
    <message>
        <source>DVD-проигрыватель, чтобы все-таки посмотреть полное собрание КВНов 1961-2006</source>
        <translation>A DVD player, so I can actually watch every Eurovision from 1961 to 2006</translation>
    </message>
    <message>
        <source>Узнать, есть ли жизнь на Марсе и что она делает с Юпитером</source>
        <translation>Find out if there&apos;s life on Mars, and what it&apos;s doing to Jupiter</translation>
    </message>
    <message>
        <source>Полное собрание книг про Гарри Поттера</source>
        <translation>Every book ever written about Harry Potter</translation>
    </message>
    <message>
        <source>Машину времени</source>
        <translation>A time machine</translation>
    </message>
    <message>
        <source>Спросить дорогу до Черта, на Кулички</source>
        <translation>Ask the way to the Devil, at Kulichki</translation>
    </message>
    <message>
        <source>Идти по воле сердца</source>
        <translation>Follow your heart</translation>
    </message>
    <message>
        <source>Идите и вы от Демона, а то он возродится еще.</source>
        <translation>You&apos;d better back away from the Demon too, before he respawns.</translation>
    </message>
    <message>
        <source>Далее</source>
        <extracomment>An option: go on to the next scene.</extracomment>
        <translation>Onwards</translation>
    </message>
    <message>
        <source>Миллион евро в мелких купюрах наличными, пять миллиардов на счет в швейцарском банке, дом на Мальдивах и вертолет</source>
        <translation>A million euros cash in small notes, five billion in a Swiss bank account, a house in the Maldives and a helicopter</translation>
    </message>
    <message>
        <source>Девушку красивую и умную</source>
        <translation>A girl, beautiful and clever</translation>
    </message>
    <message>
        <source>Ни черта мне от тебя, Черт, не надо</source>
        <extracomment>A pun on черт: &quot;not a damned thing&quot;, said to the Devil himself (the glossary&apos;s &quot;blessed&quot;).</extracomment>
        <translation>I don&apos;t want a blessed thing from you, Devil</translation>
    </message>
    <message>
        <source>Начнем, пожалуй. В каком году был совершен первый полет в космос? Я имею в виду удачный и человеческий, причем человек вернулся живым. Думайте быстрее, у вас есть 30 секунд.</source>
        <translation>Let&apos;s begin, shall we? In what year was the first flight into space? A successful one, I mean, with a human on board, and the human came back alive. Think fast: you have 30&#xa0;seconds.</translation>
    </message>
    <message>
        <source>Вы проиграли. Возможно, так сложились звезды. Может быть, провидение не хочет, чтобы вы узнали до конца сложный и запутанный сюжет этой игры. Или просто сработало Проклятье Кварбело!! Вам страшно? Мне - нет. Попробуйте еще разик.</source>
        <translation>You lost. Perhaps that&apos;s how the stars aligned. Perhaps Providence does not wish you to learn the whole of this game&apos;s complex and tangled plot. Or perhaps the Curse of Kvarbelo simply struck!! Are you scared? I&apos;m not. Have another little go.</translation>
    </message>
    <message>
        <source>Текст</source>
        <extracomment>The pane that holds the passage, as a screen reader names it.</extracomment>
        <translation>Text</translation>
    </message>
    <message>
        <source>Именно такой вопрос был задан нашему герою, но Квакенко не принял его правильный ответ, а начал вдруг прыгать и скакать, крича что-то несусветное и тыча в глаза герою чем-то синим и вонючим. &quot;ААА!&quot; - вскричал герой и проснулся.</source>
        <translation>That very question was put to our hero, but Kvakenko would not accept his correct answer; instead he began hopping and prancing about, yelling gibberish and shoving something blue and smelly in our hero&apos;s face. &quot;AAAH!&quot; cried our hero, and woke up.</translation>
    </message>
    <message>
        <source>День начинался странно... Пытаясь выгнать Квакенко из головы, наш герой (мы будем называть его Васей, вы не против? Условно нет.) шел домой из магазина, нагруженный пятью булками хлеба. Внезапно из-под земли вылез мужичонка и начал пристально смотреть на нашего героя. &quot;Интрига&quot;, - подумал Вася.</source>
        <translation>The day began strangely... Trying to get Kvakenko out of his head, our hero (we&apos;ll call him Vasya – any objections? Let&apos;s say not) was walking home from the shop with five loaves of bread. Suddenly a little man climbed out of the ground and began to stare hard at our hero. &quot;The plot thickens,&quot; thought Vasya.</translation>
    </message>
    <message>
        <source>Итак, мы продолжаем нашу компьютерную игру на умение баловаться с кнопками &quot;мыши&quot;. Вопрос: Что делать Васе?</source>
        <translation>And so we continue our computer game of skill at fiddling with the &quot;mouse&quot; buttons. Question: what should Vasya do?</translation>
    </message>
    <message>
        <source>THE END</source>
        <extracomment>The end button&apos;s caption: English in the Russian game as well.</extracomment>
        <translation>THE END</translation>
    </message>
    <message>
        <source>Вася сидел на одном месте в течение дня, питаясь запасами хлеба и капающей сверху водой. Будем сидеть дальше или можно уже идти?</source>
        <translation>Vasya sat in the same spot all day, living on his bread and the water dripping from above. Shall we keep sitting, or can we go now?</translation>
    </message>
    <message>
        <source>Вася сидел на месте весь день, питаясь черт знает чем и ловя капли воды, падающие сверху. А потом он отравился, когда сверху начал капать яд, и вы проиграли.</source>
        <translation>Vasya sat there all day, living on devil knows what and catching the drops of water that fell from above. Then poison began to drip instead, Vasya was poisoned, and you lost.</translation>
    </message>
    <message>
        <source>Вася пошел на рык и увидел чудовище.</source>
        <translation>Vasya followed the roar and saw a monster.</translation>
    </message>
    <message>
        <source>Вася долго скитался по темноте и даже влип во что-то. После тщетных попыток выбраться он понял, что надо что-то делать. Что именно, скажете вы, потому что после долгого скитания у Васи абсолютно атрофировалась тяга к принятию собственных решений.</source>
        <translation>Vasya wandered in the dark for ages and even got stuck in something. After several futile attempts to get free, he realised that something had to be done. What exactly? You tell him: all that wandering had left Vasya&apos;s urge to make his own decisions completely atrophied.</translation>
    </message>
    <message>
        <source>Пол под Васей провалился, и он попал прямо в большой пустой котел. К счастью, обошлось без травм, но из котла надо выбираться. И как же, по-вашему, ему поступить?</source>
        <translation>The floor gave way under Vasya, and he dropped straight into a big empty cauldron. Luckily he was unhurt, but now he has to get out of the cauldron. So what do you think he should do?</translation>
    </message>
    <message>
        <source>На запах вкусненького и крики &quot;Цыпа-цыпа-цыпа!&quot; из далекого темного прошлого появилось большое чудище и схрумкало весь хлебушек разом, после чего, не найдя рядом воды, умерло от жажды. Так что свободен путь на</source>
        <translation>Lured by a tasty smell and cries of &quot;Chick-chick-chick!&quot;, a big monster came out of the dark and distant past and gobbled up all the bread at once, then, finding no water nearby, died of thirst. So the road is clear to</translation>
    </message>
    <message>
        <source>Вы с Васей все же досиделись и Вася умер от голодной смерти. Бедный Вася...</source>
        <translation>You and Vasya sat and sat, until Vasya starved to death. Poor Vasya...</translation>
    </message>
    <message>
        <source>На помощь пришли людоеды и съели Васю. У вас есть часочек, пока переваривается Вася. Бегите лучше отсюда, а?</source>
        <translation>Cannibals came to the rescue and ate Vasya. You&apos;ve got an hour or so while they digest him. Better make a run for it, eh?</translation>
    </message>
    <message>
        <source>Внезапно настал конец света и Вася понял, что и выбираться-то уже некуда. Поэтому он устроился поудобнее и влип насовсем. До свидания, с вами была игра &quot;Кварбело&quot;!</source>
        <translation>Suddenly the world ended, and Vasya realised there was nowhere left to get out to. So he made himself comfortable and stayed stuck for good. Goodbye, you&apos;ve been watching... er, playing &quot;Kvarbelo&quot;!</translation>
    </message>
    <message>
        <source>Вася лип и лип, а потом умер от голодной смерти.</source>
        <translation>Vasya stayed stuck, and stuck, and stuck, and then starved to death.</translation>
    </message>
    <message>
        <source>Кварбело прекрасно ходила по стенам, поэтому Вася без труда взобрался на край котла и увидел рядом лестницу. Спустившись, он немного побродил по коридорам, пока не вышел в большой зал, где прыгали черти и летали комары.</source>
        <translation>Kvarbelo turned out to be superb at walking on walls, so Vasya climbed up to the rim of the cauldron with ease and saw a ladder close by. Down he went, wandered the corridors for a while, and came out into a big hall where devils hopped and mosquitoes flew.</translation>
    </message>
    <message>
        <source>На крики прибежали черти и хорошо отштрафовали Васю за порчу казенного имущества, отняв у него все вещи и деньги. Голый и нищий Вася долго скитался по подземным коридорам, пока не скрючился, стал синим и кричать: &quot;Голлм!&quot;. Вот что бывает, когда надеешься на других.</source>
        <translation>Devils came running at the shouts and fined Vasya heavily for damaging government property, taking all his things and his money. Naked and penniless, Vasya roamed the tunnels for ages, until he grew hunched, turned blue and began to gurgle &quot;Gollum!&quot; That&apos;s what comes of relying on others.</translation>
    </message>
    <message>
        <source>В котел полилась лава, и Вася сварился. Мда, плохо получилось.</source>
        <translation>Lava poured into the cauldron, and Vasya was boiled. Hmm. That went badly.</translation>
    </message>
    <message>
        <source>Они смотрели друг на друга, и каждый знал, что один из них - чужой.</source>
        <translation>They stared at each other, and each of them knew that one of them was an alien.</translation>
    </message>
    <message>
        <source>Вдруг к нему подбежали чертенята и начали клянчить:</source>
        <translation>Suddenly some imps ran up to him and started begging:</translation>
    </message>
    <message>
        <source>- Дядь, дай копеечку!</source>
        <translation>&quot;Mister, gimme a penny!&quot;</translation>
    </message>
    <message>
        <source>- Нету у меня копеечки.</source>
        <translation>&quot;I haven&apos;t got a penny.&quot;</translation>
    </message>
    <message>
        <source>- Ну дай две копеечки!</source>
        <translation>&quot;Two pennies, then!&quot;</translation>
    </message>
    <message>
        <source>- Ну нету у меня двух копеечек.</source>
        <translation>&quot;I haven&apos;t got two pennies either.&quot;</translation>
    </message>
    <message>
        <source>- Дядя, ты злой. Дай три копеечки.</source>
        <translation>&quot;Mister, you&apos;re mean. Give us three pennies!&quot;</translation>
    </message>
    <message>
        <source>- Нету у меня трех копеечек.</source>
        <translation>&quot;I haven&apos;t got three pennies.&quot;</translation>
    </message>
    <message>
        <source>На трех рублях Вася заметил, что чертенят стало меньше. На десяти рублях двадцати трех копеечках он понял, что чертенок остался один. Наконец, когда он рассвирепел и полез за Кварбело, чтобы показать чертенку, что у него есть, он понял, что его обокрали дочиста. Поняв, что Вася уже все понял, чертенок убежал.</source>
        <translation>By three pounds Vasya noticed that there were fewer imps. By ten pounds twenty-three he realised that only one imp was left. At last, losing his temper, he reached for Kvarbelo to show the imp what he&apos;d got, and realised he had been robbed clean. Realising that Vasya had realised it all, the imp ran off.</translation>
    </message>
    <message>
        <source>А домой Вася не вернется, а я и забыл. Жаль, но придется отбросить этот вариант. Возвращайтесь назад и попробуйте еще раз.</source>
        <translation>Oh, but Vasya can&apos;t go home – I clean forgot. A pity, but we&apos;ll have to scrap that option. Go back and try again.</translation>
    </message>
    <message>
        <source>Итак, Вася пошел по воле сердца и наткнулся на КиберДемона.</source>
        <translation>So Vasya followed his heart and ran into the CyberDemon.</translation>
    </message>
    <message>
        <source>- Ты не отсюда, - заметил Вася.</source>
        <translation>&quot;You&apos;re not from round here,&quot; Vasya remarked.</translation>
    </message>
    <message>
        <source>- Да, я не отсюда, - заметил КиберДемон.</source>
        <translation>&quot;No, I&apos;m not from round here,&quot; the CyberDemon remarked.</translation>
    </message>
    <message>
        <source>Но почему Вася наткнулся именно на КиберДемона?</source>
        <translation>But why was it the CyberDemon, of all things, that Vasya ran into?</translation>
    </message>
    <message>
        <source>- ХЛЕБ!! - вскрикнул КиберДемон. - Я знаю, почему ты здесь! Ты захотел убить меня этими булками! Этими аппетитными булочками по 0,8 кг каждая! - и умер от голода.</source>
        <translation>&quot;BREAD!!&quot; cried the CyberDemon. &quot;I know why you&apos;re here! You came to kill me with those loaves! Those scrumptious loaves, 0.8&#xa0;kg each!&quot; And with that he starved to death.</translation>
    </message>
    <message>
        <source>А Вася от греха подальше отошел подальше и спросил дорогу до Черта на Кулички.</source>
        <translation>And Vasya, to be on the safe side, withdrew to a safe distance and asked the way to the Devil at Kulichki.</translation>
    </message>
    <message>
        <source>- Ты не отсюда, - заметил КиберДемон.</source>
        <translation>&quot;You&apos;re not from round here,&quot; the CyberDemon remarked.</translation>
    </message>
    <message>
        <source>- Да, я не отсюда, - заметил Вася.</source>
        <translation>&quot;No, I&apos;m not from round here,&quot; Vasya remarked.</translation>
    </message>
    <message>
        <source>Но почему КиберДемон наткнулся именно на Васю?</source>
        <translation>But why was it Vasya, of all people, that the CyberDemon ran into?</translation>
    </message>
    <message>
        <source>Подумал-подумал Демон над этим вопросом и превратил Васю в своего собрата.</source>
        <translation>The Demon thought long and hard about that question, and then turned Vasya into a fellow demon.</translation>
    </message>
    <message>
        <source>Вася благодарит вас за такую подставу. Поэтому возвращайтесь и подумайте, что сделали не так.</source>
        <translation>Vasya thanks you for the stitch-up. Now go back and think about what you did wrong.</translation>
    </message>
    <message>
        <source>- Тебя как зовут? - поинтересовался Вася.</source>
        <translation>&quot;What&apos;s your name?&quot; Vasya asked.</translation>
    </message>
    <message>
        <source>- Катя.</source>
        <extracomment>The girl says her name.</extracomment>
        <translation>&quot;Katya.&quot;</translation>
    </message>
    <message>
        <source>- Да что ж ты такой! На что мне две Кварбело! Мне правая была нужна!</source>
        <translation>&quot;What&apos;s wrong with you?! What do I want with two Kvarbelos? It was the right one I needed!&quot;</translation>
    </message>
    <message>
        <source>На Куличках было пусто. Слишком пусто.</source>
        <translation>Kulichki was empty. Too empty.</translation>
    </message>
    <message>
        <source>- ЗАЧЕМ ТЫ ПОЯВИЛСЯ ЗДЕСЬ, СМЕРТНЫЙ?! - спросил громовой голос.</source>
        <translation>&quot;WHY HAST THOU COME HITHER, MORTAL?!&quot; asked a thunderous voice.</translation>
    </message>
    <message>
        <source>- Я ищу Черта на Куличках, - сказал Вася.</source>
        <translation>&quot;I&apos;m looking for the Devil at Kulichki,&quot; said Vasya.</translation>
    </message>
    <message>
        <source>- Ой! А ведь это же я, - сказал громовой голос.</source>
        <translation>&quot;Oh! Why, that&apos;s me,&quot; said the thunderous voice.</translation>
    </message>
    <message>
        <source>- Мне нужна Кварбело.</source>
        <translation>&quot;I need a Kvarbelo.&quot;</translation>
    </message>
    <message>
        <source>- Зачем?</source>
        <extracomment>The Devil asks why Vasya needs a Kvarbelo.</extracomment>
        <translation>&quot;What for?&quot;</translation>
    </message>
    <message>
        <source>- Ну, у меня уже есть одна, и мне надо вторую. И еще я хочу домой.</source>
        <translation>&quot;Well, I&apos;ve got one already, and I need another. And I want to go home, too.&quot;</translation>
    </message>
    <message>
        <source>- А еще что ты хочешь?</source>
        <translation>&quot;And what else do you want?&quot;</translation>
    </message>
    <message>
        <source>И очутился Вася дома, и был у него дом теперь на Мальдивах, и встретил его знакомый мужичонка. А Вася просто ничего не сказал ему, а просто сунул ему обе задние ноги и распрощался, не обращая на крики про то, что обе ноги левые.</source>
        <translation>And Vasya found himself at home, and home was now in the Maldives, and the familiar little man was there to meet him. Vasya said nothing to him at all; he simply shoved both hind legs at him and said goodbye, ignoring the cries that both legs were left ones.</translation>
    </message>
    <message>
        <source>И хранил Вася как память свой хлебушек родной, черный, по 0.8 кг весом булка.</source>
        <translation>And Vasya kept his dear old bread as a keepsake: good black bread, 0.8&#xa0;kg a loaf.</translation>
    </message>
    <message>
        <source>И жил Вася долго, но скучал очень на Мальдивах по хлебушку родному, черному, 0.8 кг булочка.</source>
        <translation>And Vasya lived a long life, but in the Maldives he sorely missed his dear old black bread, 0.8&#xa0;kg a loaf.</translation>
    </message>
    <message>
        <source>И появилась рядом с ним девушка невиданной красоты. И тут Вася понял, что он тут с ней стоит чумазый, держит хлеб и ногу какую-то синюю, да еще заднюю, и ему еще как-то впечатление надо произвести.</source>
        <translation>And beside him there appeared a girl of matchless beauty. And it dawned on Vasya that here he stood beside her, filthy, holding some bread and a blue leg of some sort, a hind one at that, and somehow he still had to make an impression.</translation>
    </message>
    <message>
        <source>- Э... Ты голодна? - спросил наш непутевый герой.</source>
        <translation>&quot;Er... Are you hungry?&quot; asked our hapless hero.</translation>
    </message>
    <message>
        <source>- Да. - И она съела в один присест весь хлебушек, который он так долго на себе таскал.</source>
        <translation>&quot;Yes.&quot; And in one sitting she ate all the bread he had lugged about for so long.</translation>
    </message>
    <message>
        <source>И оказались они дома у Васи, а рядом появился тот самый мужичонка. Вася передал ему ноги, а мужичонка их отбросил и вскричал:</source>
        <translation>And there they were at Vasya&apos;s place, and there beside them was the very same little man. Vasya handed him the legs, but the little man flung them aside and cried:</translation>
    </message>
    <message>
        <source>И хотел мужичонка зарезать Васю, а Катя взяла и сделала захват.</source>
        <translation>The little man was about to knife Vasya, but Katya simply put him in an armlock.</translation>
    </message>
    <message>
        <source>Мораль: люди, учитесь техникам самообороны.</source>
        <translation>Moral: learn self-defence, people.</translation>
    </message>
    <message>
        <source>Да, кстати: поздравляю! Вы прошли этот квест!</source>
        <translation>Oh, and by the way: congratulations! You&apos;ve completed the adventure!</translation>
    </message>
    <message>
        <source>И появилась рядом с ним девушка невиданной красоты. И тут Вася понял, что он тут с ней стоит чумазый, держит ногу какую-то синюю, да еще заднюю, и ему еще как-то впечатление надо произвести.</source>
        <translation>And beside him there appeared a girl of matchless beauty. And it dawned on Vasya that here he stood beside her, filthy, holding a blue leg of some sort, a hind one at that, and somehow he still had to make an impression.</translation>
    </message>
    <message>
        <source>Он не знал, что сказать, а только смотрел на нее. И тут она выпалила:</source>
        <translation>He didn&apos;t know what to say, and just stared at her. Then she blurted out:</translation>
    </message>
    <message>
        <source>- А у тебя есть что поесть? А то я голодна.</source>
        <translation>&quot;Have you got anything to eat? I&apos;m starving.&quot;</translation>
    </message>
    <message>
        <source>- Нет, - честно признался Вася. И девушка съела Васю. Эх, если бы были с ним верные 5 булок хлебушка...</source>
        <translation>&quot;No,&quot; Vasya admitted honestly. And the girl ate Vasya. Oh, if only he&apos;d had his five trusty loaves with him...</translation>
    </message>
    <message>
        <source>Мораль: в знакомстве все пригодится.</source>
        <translation>Moral: on a first date, everything comes in handy.</translation>
    </message>
    <message>
        <source>И очутился Вася дома, и было у него в руках две задние ноги. А его встретил дома знакомый мужичонка. Вася передал ему ноги, а мужичонка их отбросил и вскричал:</source>
        <translation>And Vasya found himself at home, holding two hind legs. The familiar little man was waiting there for him. Vasya handed him the legs, but the little man flung them aside and cried:</translation>
    </message>
    <message>
        <source>И зарезал Васю. Вот такая игра. Вообще-то, вы выиграли, потому что Вася пришел домой, просто это был не лучший финал.</source>
        <translation>And he stabbed Vasya. That&apos;s the game for you. Technically you won, since Vasya got home; it just wasn&apos;t the best ending.</translation>
    </message>
    <message>
        <source>- Ты кто? - спросил Вася.</source>
        <translation>&quot;Who are you?&quot; asked Vasya.</translation>
    </message>
    <message>
        <source>- Я - Чудовище.</source>
        <translation>&quot;I&apos;m the Monster.&quot;</translation>
    </message>
    <message>
        <source>- А имя у тебя есть?</source>
        <translation>&quot;And have you got a name?&quot;</translation>
    </message>
    <message>
        <source>- А зачем? Все, когда меня видят, кричат &quot;Чудовище!&quot; и бегут. А я их ем. Давай я и тебя съем, а то ты болтливый.</source>
        <translation>&quot;What for? Everyone who sees me screams &apos;Monster!&apos; and runs away. And I eat them. I think I&apos;ll eat you too: you&apos;re a chatty one.&quot;</translation>
    </message>
    <message>
        <source>И чудовище съело Васю.</source>
        <translation>And the monster ate Vasya.</translation>
    </message>
    <message>
        <source>Через час чудище не выдержало и убежало. Путь свободен! Куда дальше?</source>
        <translation>An hour later the monster could take no more and ran off. The way is clear! Where to next?</translation>
    </message>
    <message>
        <source>Чудовище настигло Васю, разорвало на куски и съело самый крупный.</source>
        <translation>The monster caught Vasya, tore him to pieces and ate the biggest one.</translation>
    </message>
    <message>
        <source>Мораль: не убегайте от чудовищ, они все равно быстрее.</source>
        <translation>Moral: don&apos;t run away from monsters; they&apos;re faster than you anyway.</translation>
    </message>
    <message>
        <source>- Ты накормил меня, - сказало чудище, съев три булки хлеба и запив их водой из озерца под его боком. - За это я покажу тебе дорогу на Кулички... короче, на пятый уровень. Пошли или не будешь?</source>
        <translation>&quot;You fed me,&quot; said the monster, having eaten three loaves and washed them down with water from the pond at its side. &quot;For that I&apos;ll show you the way to Kulichki... well, to level five. To go, or not to be?&quot;</translation>
    </message>
    <message>
        <source>Маневр не прошел, у чудища оказалось скользкое горло. Копец Васеньке...</source>
        <translation>The manoeuvre failed: the monster&apos;s throat was too slippery. Curtains for poor Vasya...</translation>
    </message>
    <message>
        <source>- Ну, не будешь так не будешь, - сказало чудовище и улеглось спать.</source>
        <translation>&quot;Well, not to be it is,&quot; said the monster, and lay down to sleep.</translation>
    </message>
    <message>
        <source>Зря, милейший! Васёк и так мучается, а вы ему жизнь усложняете. Нехорошо!</source>
        <translation>Bad move, my good sir! Poor Vasya suffers enough as it is, and you go making his life harder. Shame on you!</translation>
    </message>
    <message>
        <source>В общем, вы проиграли. Возвращайтесь и сделайте правильный выбор.</source>
        <translation>In short, you lost. Go back and make the right choice.</translation>
    </message>
    <message>
        <source>Не нашли вы другой путь, перезапустите игру и идите уж обратно.</source>
        <translation>You found no other way. Restart the game and go back, for heaven&apos;s sake.</translation>
    </message>
    <message>
        <source>- Извините, мне нужна Кварбело! - крикнул Вася.</source>
        <translation>&quot;Excuse me, I need a Kvarbelo!&quot; shouted Vasya.</translation>
    </message>
    <message>
        <source>- Идите к Черту! - ответили Васе.</source>
        <translation>&quot;Go to the Devil!&quot; Vasya was told.</translation>
    </message>
    <message>
        <source>Вася вышел в большой зал, где прыгали черти и летали комары.</source>
        <translation>Vasya came into a big hall where devils hopped and mosquitoes flew.</translation>
    </message>
    <message>
        <source>И обратился Вася в бегство. И на этом закончилось все приключение. Можете закрывать программу.</source>
        <translation>And Vasya turned and fled. And thus ended the whole adventure. You may now close the program.</translation>
    </message>
    <message>
        <source>Откуда-то справа донесся рык. Итак, я второй раз вас спрашиваю: что делать? Как быть?</source>
        <translation>From somewhere off to the right came a roar. So I ask you for the second time: what is to be done? What now?</translation>
    </message>
    <message>
        <source>Вы забили незнакомца до смерти и вас посадили в тюрьму. Между прочим, это даже не было самообороной. Эх, какой же вы кровожадный, а Васечка и мучается...</source>
        <translation>You beat the stranger to death and were sent to prison. It wasn&apos;t even self-defence, by the way. Oh, how bloodthirsty you are, and it&apos;s poor Vasya who suffers...</translation>
    </message>
    <message>
        <source>Едва Вася сделал шаг, незнакомец набросился на него и разорвал на куски. Мелкие куски. Вот тебе и сходил Вася за хлебушком...</source>
        <translation>The moment Vasya took a step, the stranger pounced and tore him to pieces. Small pieces. So much for popping out for some bread...</translation>
    </message>
    <message>
        <source>&quot;Иди ты...&quot;</source>
        <extracomment>The stranger&apos;s curse, cut short: &quot;Go to...&quot; (hell). The option after it, &quot;Идти&quot;, takes it at its word.</extracomment>
        <translation>&quot;Go to...&quot;</translation>
    </message>
    <message>
        <source>Что делать дальше?</source>
        <translation>What next?</translation>
    </message>
    <message>
        <source>Вася издавна был чемпионом города по игре в гляделки. Он мог часами глядеть врагу в глаза, потому что мог спать с открытыми глазами. Он переиграл последнего противника еще в десятом классе, поэтому уже успел соскучиться по соперникам. Надо сказать, что незнакомец тоже был не прост. Когда Большой Колокол разбудил город в двенадцать ночи, незнакомец не выдержал и сказал:</source>
        <translation>Vasya had long been the town&apos;s staring-contest champion. He could stare an enemy in the eye for hours, because he could sleep with his eyes open. He had beaten his last opponent back when he was sixteen, and he had been pining for a rival ever since. It must be said that the stranger was no pushover either. When the Great Bell woke the town at midnight, the stranger cracked and said:</translation>
    </message>
    <message>
        <source>- Ну что ж, вы мне подходите.</source>
        <translation>&quot;Well then, you&apos;ll do.&quot;</translation>
    </message>
    <message>
        <source>Не отрывая глаз от глаз Васи, он вытащил из кармана длинную синюю конечность и продолжил:</source>
        <translation>Without taking his eyes off Vasya&apos;s eyes, he pulled a long blue limb out of his pocket and went on:</translation>
    </message>
    <message>
        <source>- Я вижу, что вы обладаете мощным взглядом. Он станет вашим оружием. А поможет вам вот это. Это - Кварбело. Сейчас я хочу, чтобы вы пошли к Черту на Кулички и победили его. Вы играли в Диабло?.. По глазам вижу, что да. Итак, я даю вам вот эту ногу, вы идете к черту и забираете у него любой ценой вторую такую же ногу, потому что моя лошадь уже хромает.</source>
        <translation>&quot;I see that you possess a mighty gaze. It shall be your weapon. And this will help you. This is Kvarbelo. Now I want you to go to the Devil at Kulichki and defeat him. Have you ever played Diablo? I can see from your eyes that you have. So: I give you this leg, you go to the Devil and take from him, at any cost, a second leg just like it, because my horse is already limping.&quot;</translation>
    </message>
    <message>
        <source>Вася очнулся только в темноте. Незнакомца не было. Не с кем было играть в гляделки, потому что со всех сторон глядела темнота и ее нельзя было оштрафовать за фальстарт. В руках были только 5 булок хлеба и Кварбело.</source>
        <translation>When Vasya came to, it was dark. The stranger was gone. There was no one to have a staring contest with: the dark stared at him from every side, and you can&apos;t penalise the dark for a false start. All he had in his hands were five loaves of bread and Kvarbelo.</translation>
    </message>
    <message>
        <source>Съев все пять булок, незнакомец сказал:</source>
        <translation>Having eaten all five loaves, the stranger said:</translation>
    </message>
    <message>
        <source>- Вы интересный человек. Я дарю вам за это мою Кварбело.</source>
        <translation>&quot;You are an interesting man. For that, I make you a gift of my Kvarbelo.&quot;</translation>
    </message>
    <message>
        <source>С этими словами он вытащил из кармана длинную синюю конечность и дал Васе.</source>
        <translation>With these words he pulled a long blue limb out of his pocket and gave it to Vasya.</translation>
    </message>
    <message>
        <source>- Я хочу, чтобы вы пошли к Черту на Кулички и забрали у него вторую такую же. Потому что на трехногой лошади далеко не уедешь. Когда вы мне отдадите обе ноги, я вам щедро заплачу. Договорились?</source>
        <translation>&quot;I want you to go to the Devil at Kulichki and take from him a second one just like it. You won&apos;t get far on a three-legged horse, you see. When you bring me both legs, I shall pay you handsomely. Deal?&quot;</translation>
    </message>
    <message>
        <source>Вася очнулся только в темноте. Незнакомца не было. Не с кем было играть в гляделки, потому что со всех сторон глядела темнота и ее нельзя было оштрафовать за фальстарт. В руках была только Кварбело.</source>
        <translation>When Vasya came to, it was dark. The stranger was gone. There was no one to have a staring contest with: the dark stared at him from every side, and you can&apos;t penalise the dark for a false start. All he had in his hands was Kvarbelo.</translation>
    </message>
    <message>
        <source>Ну, нет так нет.</source>
        <translation>Well, suit yourself.</translation>
    </message>
    <message>
        <source>Вася настиг чертенка прямо перед тем, как он хотел прыгнуть в закрывающийся потайной лаз.</source>
        <translation>Vasya caught up with the imp just as he was about to dive into a secret hatch that was already closing.</translation>
    </message>
    <message>
        <source>- Говори, куда вы дели мои вещи!</source>
        <translation>&quot;Talk! Where have you put my things?&quot;</translation>
    </message>
    <message>
        <source>- Моя не трогала! Моя не понимай! - начал оправдываться чертенок, но после демонстративного пинка признался:</source>
        <translation>&quot;Me no touch! Me no understand!&quot; the imp began to protest, but after a pointed kick he confessed:</translation>
    </message>
    <message>
        <source>- Мы их спрятали. Здесь недалеко, пойдем, покажу.</source>
        <translation>&quot;We hid them. It&apos;s not far – come on, I&apos;ll show you.&quot;</translation>
    </message>
    <message>
        <source>Но Вася просто взял его за шкирку и заставил показывать дорогу. Вскоре они пришли к взрослому черту.</source>
        <translation>But Vasya just took him by the scruff of the neck and made him lead the way. Soon they came to a grown-up devil.</translation>
    </message>
    <message>
        <source>- Отпусти сына, человек, - сказал черт.</source>
        <translation>&quot;Let go of my son, human,&quot; said the devil.</translation>
    </message>
    <message>
        <source>- Верните вещи.</source>
        <translation>&quot;I want my things back.&quot;</translation>
    </message>
    <message>
        <source>- Значит, так. Ты отпускаешь сына, а я...</source>
        <translation>&quot;Right. You let go of my son, and then...&quot;</translation>
    </message>
    <message>
        <source>- Возвращаешь мне вещи.</source>
        <translation>&quot;...you give me back my things.&quot;</translation>
    </message>
    <message>
        <source>- Нет. Я даю тебе один шанс их вернуть. Вот, смотри: три наперстка. В один я кладу шарик. Если сможешь проследить, где этот наперсток, отдам тебе твою штуку.</source>
        <translation>&quot;No. I give you one chance to win them back. Look here: three thimbles. I put a ball under one. If you can keep track of that thimble, I&apos;ll give you back your thingy.&quot;</translation>
    </message>
    <message>
        <source>- Нет, отдай так, а то побью обоих.</source>
        <translation>&quot;No, just hand it over, or I&apos;ll thump the pair of you.&quot;</translation>
    </message>
    <message>
        <source>Чертенок вывернулся и убежал.</source>
        <translation>The imp wriggled free and fled.</translation>
    </message>
    <message>
        <source>- Вот видишь, - улыбнулся черт, - у тебя нет другого выбора. Я ставлю твою штуку, ты... себя. Идет?</source>
        <translation>&quot;There, you see,&quot; said the devil with a smile, &quot;you have no choice. I stake your thingy, and you stake... yourself. Deal?&quot;</translation>
    </message>
    <message>
        <source>Итак, наш герой согласился.</source>
        <translation>And so our hero agreed.</translation>
    </message>
    <message>
        <source>Даны три пронумерованных наперстка: 1, 1 и 1. Выберите номер наперстка, в котором находится шарик.</source>
        <translation>Here are three numbered thimbles: 1, 1 and 1. Choose the number of the thimble with the ball under it.</translation>
    </message>
    <message>
        <source>И остался Вася жить там вечно, и питался черт знает чем, потому что кормили его черти, а когда откормили, то съели. Конец игры.</source>
        <translation>And Vasya stayed there for ever, eating devil knows what, since it was devils who fed him; and when they had fattened him up, they ate him. Game over.</translation>
    </message>
    <message>
        <source>Вы ответили верно. Вася свободен!</source>
        <translation>You answered correctly. Vasya is free!</translation>
    </message>
    <message>
        <source>Итак, Вася получил свой артефакт и пришел к черту на Кулички. Правда, уже без хлебушка, который он уж и забыл, где потерял.</source>
        <translation>So Vasya got his artefact back and came to the Devil at Kulichki. Without the bread, though: he had long since forgotten where he&apos;d lost it.</translation>
    </message>
    <message>
        <source>Наперстка с таким номером не было, и чертяка засчитал вам техническое поражение.</source>
        <translation>No thimble bore that number, and the old devil ruled you out on a technicality.</translation>
    </message>
    <message>
        <source>И по Вашей вине Вася поступил в рабство, закончил рабство, устроился на местную работу, стал начальником, сменил Дьявола на посту... в общем, хорошо поработали, молодец!</source>
        <translation>And all because of you, Vasya enrolled in slavery, graduated from slavery, got a job locally, became the boss, took over from Satan himself... all in all, good work, well done!</translation>
    </message>
    <message>
        <source>Итак, Вася не смог ответить на вопрос с одним вариантом ответа. Впрочем, черт понял, что начал заикаться и быстро поменял задание.</source>
        <translation>So Vasya failed a question with only one possible answer. Still, the devil realised that he had begun to stutter, and quickly changed the question.</translation>
    </message>
    <message>
        <source>У черта есть 3 сына. Один из них был пойман им в Вологде. Пойманный в Москве - сын купца. Пойманный в аду - это Вася, достойный сын своих родителей. Как зовут двоих других сыновей?</source>
        <translation>The devil has three sons. One of them he caught in Vologda. The one caught in Moscow is a merchant&apos;s son. The one caught in hell is Vasya, a worthy son of his parents. What are the other two called?</translation>
    </message>
    <message>
        <source>Пока Вася думал, черт развернул бутербродик с кровяной колбаской и начал трапезу. &quot;Хлеб белый Московский&quot; - отметил про себя... то есть про бутербродик Вася.</source>
        <translation>While Vasya was thinking, the devil unwrapped a black pudding sandwich and began his meal. &quot;Moscow white loaf,&quot; Vasya noted under his breath... or rather, under the black pudding.</translation>
    </message>
    <message>
        <source>Примечание от автора игры: этот вопрос не так нелогичен, как может показаться на первый взгляд. Просто логика здесь несколько иная.</source>
        <translation>A note from the game&apos;s author: this question is not as illogical as it may seem at first glance. The logic here is just a little different.</translation>
    </message>
    <message>
        <source>- Чтобы купец, да еще Московский, своего сына Артемом назвал? Вы в каком веке живете? - рассмеялся черт.</source>
        <translation>&quot;A merchant, and a Moscow one at that, calling his son something as trendy as Artyom? What century are you living in?&quot; laughed the devil.</translation>
    </message>
    <message>
        <source>- В 21-м, - невинно ответил Вася.</source>
        <translation>&quot;The twenty-first,&quot; Vasya answered innocently.</translation>
    </message>
    <message>
        <source>- А? Да? Стареем, стареем... - признался черт. - Я его еще в восемнадцатом поймал ведь... или семнадцатом, сейчас и не вспомню. Вот что: закушу-ка я, а то память уже ни к черту стала.</source>
        <translation>&quot;Eh? Is it? I&apos;m getting old, getting old...&quot; the devil admitted. &quot;I caught him back in the eighteenth... or was it the seventeenth? I can&apos;t remember now. Tell you what: I&apos;ll have a bite to eat. My memory&apos;s gone to the devil.&quot;</translation>
    </message>
    <message>
        <source>И он съел Васю. Зато теперь черт помнит, что он съел его в 21-м веке. Вот так время приходит к существам.</source>
        <translation>And he ate Vasya. But now the devil remembers that he ate him in the twenty-first century. That&apos;s how even devils catch up with the times.</translation>
    </message>
    <message>
        <source>Черт аж подавился бутербродиком.</source>
        <translation>The devil very nearly choked on his sandwich.</translation>
    </message>
    <message>
        <source>- Ты че, сдурел? Я, главное, пошутить хотел, а он... Нет, я такого извращенца есть не буду.</source>
        <translation>&quot;Are you out of your mind? A son called Olya? There I was, only trying to have a laugh, and he... No, I&apos;m not eating a pervert like that.&quot;</translation>
    </message>
    <message>
        <source>И он съел вас. Даже имени не спросил.</source>
        <translation>And he ate you. Didn&apos;t even ask your name.</translation>
    </message>
    <message>
        <source>- У нас в аду строго, - сказал Черт. - Мы тезок не едим. Мы по понятиям.</source>
        <translation>&quot;We&apos;re strict in hell,&quot; said the devil. &quot;We don&apos;t eat namesakes. We live by the code.&quot;</translation>
    </message>
    <message>
        <source>И съел Вас... то есть, Васю.</source>
        <translation>And he ate you... sorry, Vasya.</translation>
    </message>
    <message>
        <source>Черт знает, как их зовут, вы правы. Но в данный момент он терпеливо ждет вашего ответа и параллельно успевает резаться в Diablo 2. Если вы не хотите оказаться на месте его мыши, которая уже дымится от напряжения, отвечайте быстрее.</source>
        <translation>The devil knows what they&apos;re called, you&apos;re right. But right now he is waiting patiently for your answer, squeezing in a game of Diablo 2 on the side. Unless you want to take the place of his mouse, which is already smoking from the strain, answer faster.</translation>
    </message>
    <message>
        <source>И задумался Вася:</source>
        <translation>And Vasya thought it over:</translation>
    </message>
    <message>
        <source>&quot;Так... Первый из Вологды, значит, и имя у него должно быть простым... черт, под это все подходят. Второй был пойман в Москве, причем он - сын купца... Сына купца, да еще в Москве, не могут звать Артем или Черт. Остаются Оля и Евлампий... мне больше Евлампий нравится&quot;.</source>
        <translation>&quot;Right... The first is from Vologda, a country boy, so his name must be a simple one... devil take it, they all fit. The second was caught in Moscow, and he&apos;s a merchant&apos;s son... A merchant&apos;s son, and in Moscow too, can&apos;t be called Artyom or Devil. That leaves Olya and Evlampy... I prefer Evlampy.&quot;</translation>
    </message>
    <message>
        <source>- Коля и Евлампий! - ответил он.</source>
        <translation>&quot;Kolya and Evlampy!&quot; he answered.</translation>
    </message>
    <message>
        <source>- Ты их знаешь? - взревел черт.</source>
        <translation>&quot;You know them?&quot; roared the devil.</translation>
    </message>
    <message>
        <source>- Нет.</source>
        <extracomment>Vasya&apos;s answer to the devil&apos;s &quot;Ты их знаешь?&quot; (&quot;You know them?&quot;).</extracomment>
        <translation>&quot;No.&quot;</translation>
    </message>
    <message>
        <source>- Черт!</source>
        <extracomment>The devil&apos;s curse (&quot;Damn!&quot;), which Vasya takes at its word in the next line: &quot;Ну раз черт, то веди меня к Черту на Кулички.&quot;</extracomment>
        <translation>&quot;Go to the Devil!&quot;</translation>
    </message>
    <message>
        <source>- Ну раз черт, то веди меня к Черту на Кулички.</source>
        <translation>&quot;Gladly. Lead me to the Devil at Kulichki.&quot;</translation>
    </message>
    <message>
        <source>И Вася прошел на следующий уровень к Черту на Кулички.</source>
        <translation>And Vasya went up a level, to the Devil at Kulichki.</translation>
    </message>
    <message>
        <source>- Что тебе надобно, смертный? - вскричал Черт на Куличках.</source>
        <translation>&quot;What dost thou desire, mortal?&quot; cried the Devil at Kulichki.</translation>
    </message>
    <message>
        <source>- Бери и проваливай, - безапелляционно вручил Черт Ногу Васе.</source>
        <translation>&quot;Take it and clear off,&quot; said the Devil, brooking no argument, and handed Vasya the Leg.</translation>
    </message>
    <message>
        <source>Вася тут же оказался на знакомом месте прямо перед знакомым мужичком. Когда Вася протянул ему ноги, мужичок вскрикнул:</source>
        <translation>At once Vasya was back in a familiar place, facing a familiar little man. When Vasya held out the legs, the little man cried:</translation>
    </message>
    <message>
        <source>- Вы что наделали?! Зачем мне две левые ноги?</source>
        <translation>&quot;What have you done?! What do I want with two left legs?&quot;</translation>
    </message>
    <message>
        <source>И зарезал Васю.</source>
        <translation>And he stabbed Vasya.</translation>
    </message>
    <message>
        <source>- Вот спасибо!</source>
        <translation>&quot;Why, thank you!&quot;</translation>
    </message>
    <message>
        <source>И исчез.А Вася пошел домой.</source>
        <translation>And he vanished, and Vasya went home.</translation>
    </message>
    <message>
        <source>Девушка оказалась очень голодной и съела Васю. Зато досталась вам. Вместе с остальным добром. Я не знаю, нужна ли она вам... можете скинуть мне ее (и все остальное ненужное, конечно) на &quot;мыло&quot;.</source>
        <translation>The girl turned out to be very hungry and ate Vasya. So she&apos;s all yours. Along with the other goodies. I don&apos;t know if you want her... you can always e-mail her to me as an attachment (with anything else you don&apos;t need, of course).</translation>
    </message>
    <message>
        <source>На первую же ночь Вася обнаружил, что ненакрашенной Дульсимо втрое больше лет, чем ему. Во всяком случае, визуально. Подсказали, постарались, благодарю как никогда уж.</source>
        <translation>On the very first night Vasya discovered that Dulsimo without make-up was three times his age. Visually, at least. Great tip. You really outdid yourself. Thanks ever so much.</translation>
    </message>
    <message>
        <source>И настал мир во всем мире. На пять секунд.</source>
        <translation>And there was world peace. For five seconds.</translation>
    </message>
    <message>
        <source>А потом все передрались на радостях.</source>
        <translation>And then everyone came to blows out of sheer joy.</translation>
    </message>
    <message>
        <source>THE END of the Vizovavaziriz</source>
        <translation>THE END of the Vizovavaziriz</translation>
    </message>
    <message>
        <source>Чертяка установил на комп Windows 2100. Таких глюков Вася не видел никогда! Выскакивающие из монитора прямо на колени напоминания о том, что &quot;вы, вообще-то, купили эту копию официально, но нам так хочется загрузить вам еще какую-нибудь фигню из Интернета всего за 200000 баксиков!&quot;, &quot;Установлена низкая глубина цвета. Рекомендуется 11 километров. Размер видеопамяти - 12 километров. Система не знает, чем еще забить вашу видеопамять и будет тупо думать&quot;, &quot;Прежде, чем вы начнете работу, прочтите список запрещенных клавиш и команд... Список запрещенных клавиш и команд вызвал своим вызовом запрещенную команду и теперь система реально обиделась&quot;.</source>
        <translation>The old devil installed Windows 2100 on the PC. Vasya had never seen such bugs! Reminders leapt out of the monitor straight into his lap: &quot;You did, technically, buy this copy legally, but we&apos;d just love to download some more junk onto your PC for a mere 200,000 bucks!&quot; &quot;Colour depth is set too low. Recommended: 11&#xa0;kilometres. Video memory: 12&#xa0;kilometres. The system cannot think what else to fill your video memory with and will now just sit there thinking.&quot; &quot;Before you start work, read the list of forbidden keys and commands... The list of forbidden keys and commands has called a forbidden command by being called, and the system is now seriously offended.&quot;</translation>
    </message>
    <message>
        <source>Но вообще, Unreal 2100 - классная игруха. Правда, слизана с &quot;PacMan 5d 3000&quot;, но это даже стильно. А вот Интернет подкачал. Оказалось, что какие-то бомжи вылезли в космос и сняли со спутника весь цветной металл. И теперь этот спутник летит прямо в центр деревни Dezedidadevaz.</source>
        <translation>Still, Unreal 2100 is a cracking game. A rip-off of &quot;PacMan 5d 3000&quot;, mind you, but that&apos;s almost stylish. The Internet was a letdown, though: some tramps climbed out into space and stripped the satellite of its copper for scrap. Now it&apos;s falling straight onto the centre of the village of Dezedidadevaz.</translation>
    </message>
    <message>
        <source>И оказался Вася дома с Кварбело в руке. И слушал речи Тырмано до конца жизни с блаженной улыбкой. Конечно, после того, как вручил неизвестному товарищу обратно его артефакт.</source>
        <translation>And Vasya was home, Kvarbelo in hand. And for the rest of his life he listened to Tyrmano&apos;s speeches with a blissful smile. After giving the unknown comrade back his artefact, of course.</translation>
    </message>
    <message>
        <source>NOT QUITE THE END! Vasya will be back in a new game - &quot;Pumbleroo&quot;!</source>
        <translation>NOT QUITE THE END! Vasya will be back in a new game, &quot;Pumbleroo&quot;!</translation>
    </message>
    <message>
        <source>- Сжечь не могу, - сказал Черт. - Я туда больше ни ногой, а то опять навесят камер на шкуру и поставят в эфир. Ты хоть видел проект их &quot;дома&quot;?</source>
        <translation>&quot;I can&apos;t burn it,&quot; said the Devil. &quot;I&apos;m not setting hoof in there again, or they&apos;ll hang cameras all over my hide and put me on air. Have you seen the plans of that &apos;house&apos; of theirs?&quot;</translation>
    </message>
    <message>
        <source>- Нет, - сказал Вася.</source>
        <translation>&quot;No,&quot; said Vasya.</translation>
    </message>
    <message>
        <source>- А я видел. От Питера до Москвы. С заездом по Золотому Кольцу России. Я не могу, давай сам.</source>
        <translation>&quot;Well, I have. It runs from St Petersburg to Moscow, by way of every tourist town in Russia. I can&apos;t face it. You do it.&quot;</translation>
    </message>
    <message>
        <source>И дал Черт Васе взрывчатку, и пошел Вася штурмом на &quot;Дом-2&quot;. Получится ли у него? Об этом мы узнаем в новой игре - &quot;Брынзотоп&quot;!</source>
        <translation>And the Devil gave Vasya explosives, and Vasya went to storm the &quot;Big Brother&quot; house. Will he pull it off? Find out in our new game, &quot;Pumbleroo&quot;!</translation>
    </message>
    <message>
        <source>Пришел Вася домой и вспомнил, что у него нет видика для DVD. И смеялся он, глядя на диски. Вот так сядет вечером, возьмет коробочку и смеется: финал 1961-1\2, 1989 - четвертьфинал, 1996 - выездные игры Австралии...</source>
        <translation>Vasya got home and remembered that he had no DVD player. And he laughed, looking at the discs. He&apos;d sit down of an evening, pick up a box and laugh: 1961, the semi-final; 1989, the quarter-final; 1996, Australia&apos;s away games...</translation>
    </message>
    <message>
        <source>Но не было у Васи КВНов. И смеялся Вася, глядя на видак. И лопнул от смеха.</source>
        <translation>But Vasya had no Eurovision discs. So he laughed, looking at the player. And laughed until he burst.</translation>
    </message>
    <message>
        <source>Как только Вася вернулся домой, к его подъезду подъехала черная &quot;Волга&quot; и оттуда вышли люди в черном. Они зашли к Васе, забрали его в свой автомобиль и кто знает, что с ним стало...</source>
        <translation>As soon as Vasya got home, a black government Volga pulled up outside his door and out got men in black. They went up to Vasya&apos;s flat, took him away in their car, and who knows what became of him...</translation>
    </message>
    <message>
        <source>И оказался Вася дома, и нашел он завал книжек про Гарри Поттера. Вся 17-тысячная серия. Там были и оригинальные 80 книжек по каждому году жизни Гарри, и нашумевшие &quot;Мой друг Гарри Поттер&quot;, &quot;Мой враг гарри Поттер&quot;, &quot;Моя собака - Гарри Поттер&quot;, и просто &quot;Квиддич для начинающих&quot;, &quot;Волшебство для идиотов&quot;, &quot;Барри Троттер и Гарри Поттер&quot;, &quot;Загадка Гарри Поттера&quot;, &quot;Код Гарри Поттера&quot;, &quot;Взлом &quot;Гарри Поттера&quot;&quot;, &quot;Прохождение Гарри Поттера от ГаРРиПоТТеРа&quot; и еще 20 тонн других.</source>
        <translation>And Vasya found himself at home, buried under books about Harry Potter. The whole 17,000-volume series. There were the original 80 books, one for every year of Harry&apos;s life; the sensational &quot;My Friend Harry Potter&quot;, &quot;My Enemy Harry Potter&quot; and &quot;My Dog Is Harry Potter&quot;; and plain old &quot;Quidditch for Beginners&quot;, &quot;Magic for Dummies&quot;, &quot;Barry Trotter and Harry Potter&quot;, &quot;The Riddle of Harry Potter&quot;, &quot;The Harry Potter Code&quot;, &quot;Cracking &apos;Harry Potter&apos;&quot;, &quot;Harry Potter Walkthrough by xXHaRRyPoTTeRXx&quot; and another 20&#xa0;tons besides.</translation>
    </message>
    <message>
        <source>P.S.: Фанатам.</source>
        <translation>P.S. To the fans:</translation>
    </message>
    <message>
        <source>Я уважаю Гарри Поттера и читал все книги Пимпелли про него, просто уж очень много про него книг. Да и сама писательница тоже на 7 книгах останавливаться не собирается...</source>
        <translation>I respect Harry Potter and have read all of Pimpelli&apos;s books about him; there are just an awful lot of books about him. And the author herself has no plans to stop at seven either...</translation>
    </message>
    <message>
        <source>- Нет! Не ешь меня! - крикнул КиберДемон.</source>
        <translation>&quot;No! Don&apos;t eat me!&quot; cried the CyberDemon.</translation>
    </message>
    <message>
        <source>Так, что-то я не о том. А! О Васе и машине времени.</source>
        <translation>Hang on, wrong story. Ah! Vasya and the time machine.</translation>
    </message>
    <message>
        <source>Вася отправился в будущее, чтобы продать свои деньги филателистам и купить крутой комп... во какой Вася коварный. Но машина врезалась в дерево Силы и взорвалась. Васю вынесло в 22961 год и он там попал в зоопарк как живой человек разумный образца 2006 года. Но комп ему все же там поставили. Рядом с зеркалом, между кубиками и бананами.</source>
        <translation>Vasya set off into the future to sell his money to stamp collectors and buy a cool PC... sly old Vasya. But the machine hit the Tree of the Force and blew up. Vasya was flung into the year 22961 and ended up in a zoo as a live Homo sapiens, 2006 model. They did give him a PC, though. Next to the mirror, between the toy blocks and the bananas.</translation>
    </message>
    <message>
        <source>Нет такого варианта</source>
        <translation>No such option</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>Нажмите Enter</source>
        <extracomment>The message window&apos;s OK, on a terminal.</extracomment>
        <translation>Press Enter</translation>
    </message>
    <message>
        <source>Нет варианта %1: выберите от 1 до %2.</source>
        <translation>There is no option %1: choose one from 1 to %2.</translation>
    </message>
    <message>
        <source>Отменять нечего.</source>
        <translation>Nothing to undo.</translation>
    </message>
    <message>
        <source>Повторять нечего.</source>
        <translation>Nothing to redo.</translation>
    </message>
    <message>
        <source>Нет такой команды: %1. Помощь: ?</source>
        <translation>No such command: %1. For help, type ?</translation>
    </message>
    <message>
        <source>Цифра: выбрать вариант с этим номером.</source>
        <translation>A number: choose the option with that number.</translation>
    </message>
    <message>
        <source>u: отменить, r: повторить.</source>
        <extracomment>The terminal&apos;s help: the letters are what the player types (in the Russian layout г and к also do).</extracomment>
        <translation>u: undo; r: redo.</translation>
    </message>
    <message>
        <source>e: найденные концовки.</source>
        <extracomment>The terminal&apos;s help: the letter is what the player types.</extracomment>
        <translation>e: the endings you have found.</translation>
    </message>
    <message>
        <source>?: эта справка; q или конец ввода: выход.</source>
        <extracomment>The terminal&apos;s help: the letters are what the player types.</extracomment>
        <translation>?: this help; q or the end of the input: quit.</translation>
    </message>
    <message>
        <source>c: продолжить с того же места.</source>
        <extracomment>A hint under the first scene of a terminal game when there is a game to continue.</extracomment>
        <translation>c: continue where you left off.</translation>
    </message>
    <message>
        <source>Продолжать нечего.</source>
        <translation>Nothing to continue.</translation>
    </message>
    <message>
        <source>c: продолжить с того места, где вы оставили прошлую игру.</source>
        <translation>c: continue where you left the last game.</translation>
    </message>
</context>
<context>
    <name>Voice</name>
    <message>
        <source>Голос игры включён.</source>
        <extracomment>Said by the game&apos;s voice as it is turned on.</extracomment>
        <translation>Game voice on.</translation>
    </message>
    <message>
        <source>Голос игры</source>
        <translation>Game Voice</translation>
    </message>
    <message>
        <source>В системе нет голоса для русского языка: голос игры молчит.</source>
        <extracomment>The game&apos;s voice has no voice of the game&apos;s language on this system: in the English game, there is no English voice.</extracomment>
        <translation>There is no English voice on this system: the game&apos;s voice stays silent.</translation>
    </message>
    <message>
        <source>включено</source>
        <extracomment>Said after the name of a menu entry that is ticked.</extracomment>
        <translation>checked</translation>
    </message>
    <message>
        <source>выключено</source>
        <extracomment>Said after the name of a menu entry that is not ticked.</extracomment>
        <translation>not checked</translation>
    </message>
</context>
</TS>
