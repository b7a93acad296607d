<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Companion</name>
    <message>
        <source>Отменить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Справка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прочитать снова</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Меню</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начать заново?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Да</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Endings</name>
    <message>
        <source>Концовки…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмечать пройденные варианты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Новая концовка: %1 из %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>уже выбирали</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EndingsBook</name>
    <message>
        <source>Концовки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Забыть найденные концовки…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> — полная победа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dd.MM.yyyy HH:mm</source>
        <extracomment>The date and time an ending was first reached, as QDateTime::toString() reads them.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 раз</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>, впервые </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Найдено концовок: %1 из %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Найденные концовки не сохраняются: не удалось записать %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Забыть все найденные концовки и пройденные варианты? Этого не вернуть.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Забыть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Первый вопрос</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Незнакомец</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Темнота и котел</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Чудовище</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зал чертей</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пари с чертом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Желания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Черт на Куличках</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Древний космонавт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Эра на выбор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не та эра</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Можно закрывать программу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Хлебом по голове</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сходил за хлебушком</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пошел, куда послали</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет так нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сверху капает яд</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Досиделись</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Людоеды спешат на помощь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Влип насовсем</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лип и лип</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Голлм!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Суп из Васи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Слишком болтливый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Чудовища быстрее</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скользкое горло</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Чудовище легло спать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обратной дороги нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Домой не вернуться</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Собрат КиберДемона</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Откормили и съели</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Карьера в аду</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Съеден в 21-м веке</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Даже имени не спросил</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тезок не едим</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Две левые ноги</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вот спасибо!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Голодная невеста</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дульсимо без грима</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Мир на пять секунд</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Глюки Windows 2100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тырмано до конца жизни</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Штурм &quot;Дома-2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диски без видика</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лопнул от смеха</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Люди в черном</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Двадцать тонн Поттера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспонат зоопарка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Мальдивы с хлебушком</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тоска по хлебушку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Катя и самооборона</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нечем угостить Катю</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ни черта не надо</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Справка — %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Справка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кварбело — шуточный текстовый квест. Вася идёт из магазина домой с пятью булками хлеба, и тут из-под земли вылезает мужичонка и отправляет его «на Кулички», к Чёрту, за второй волшебной синей ногой по имени Кварбело. Читайте каждый отрывок в окне текста и выбирайте, что делать Васе, кнопками под ним. Большинство выборов кончают игру (концовок 45); после каждой концовки кнопка THE END начинает игру заново с первого вопроса. Донесёт ли Вася хлеб, решает несколько поздних поворотов, и полная победа — только с хлебом до последней сцены.

Клавиши

Игра
Ctrl+Z, Backspace — отменить последний выбор: вернуться к сцене перед ним, как она была; снова и снова, до первого вопроса этой игры
Ctrl+Shift+Z, Ctrl+Y — повторить отменённые выборы, пока не сделан новый
Ctrl+N — новая игра: первый вопрос, как после THE END; посреди игры сначала спрашивает «Начать заново?» (Enter — да, Escape — нет)
Ctrl+H — книга концовок: сколько из 45 вы нашли и какие; Escape или Enter закрывает её
Ctrl+M — карта: сцены, которые вы уже видели, выходы, по которым прошли, и «?» на месте остальных
Ctrl+Q — выход
Ctrl+L — English: вся игра по-английски (в английской игре эта же клавиша — «Русский»)
F1 — эта справка; Escape закрывает её
R (в русской раскладке К) — для программы экранного доступа: прочитать текущий отрывок ещё раз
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Map</name>
    <message>
        <source>Карта…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapWindow</name>
    <message>
        <source>Карта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сцены</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конец: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (вы здесь)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>1000 год до н.э.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2000 год любой эры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1961 год до н.э.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1961 год н.э.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Убежать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Яростно защищаться от незнакомца пятью булками свежего черного хлеба высшего сорта весом по 0,8 кг булка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пойти дальше</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Спросить у незнакомца дорогу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поиграть с ним в гляделки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Идти</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Играть в гляделки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Накормить хлебушком бедного мужичка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Да</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сидеть на месте</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Идти на рык</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Идти в другую сторону, только бы подальше отсюда</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прыгать на месте</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подманить рычащего с помощью хлебушка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Звать на помощь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ждать конца света</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тупо липнуть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сидеть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поговорить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поиграть в гляделки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Накормить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Предложить хлебушек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Убежать, пока не поздно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Гордо подчиниться воле, надеясь застрять в горле у чудища</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Идти на пятый уровень</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не быть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Идти дальше</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вернуться назад и поискать другой путь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Использовать Кварбело</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Позвать на помощь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ждать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>четвертый уровень</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Бежать за чертенком</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Плюнуть на все и пойти домой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сдаться</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Саня и Артем</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дима и Оля</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Толя и Черт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Черт знает, как их зовут</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коля и Евлампий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кварбело</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тумпасси</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Девушку красивую, умную, верную, сильную и миллиард евро в мелких купюрах. Ах да, и вертолет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дульсимо и живую</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Другие варианты...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Предыдущие варианты...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Мир во всем мире</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Бесплатный пожизненный спутниковый Интернет и комп с установленной и не тормозящей Unreal 2100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Полное собрание сочинений Тырмано в mp3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сжечь &quot;Дом-2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Полное собрание КВНов 1961 - 2006 на DVD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVD-проигрыватель, чтобы все-таки посмотреть полное собрание КВНов 1961-2006</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Узнать, есть ли жизнь на Марсе и что она делает с Юпитером</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Полное собрание книг про Гарри Поттера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Машину времени</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Спросить дорогу до Черта, на Кулички</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Идти по воле сердца</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Идите и вы от Демона, а то он возродится еще.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Далее</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Миллион евро в мелких купюрах наличными, пять миллиардов на счет в швейцарском банке, дом на Мальдивах и вертолет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Девушку красивую и умную</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ни черта мне от тебя, Черт, не надо</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начнем, пожалуй. В каком году был совершен первый полет в космос? Я имею в виду удачный и человеческий, причем человек вернулся живым. Думайте быстрее, у вас есть 30 секунд.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вы проиграли. Возможно, так сложились звезды. Может быть, провидение не хочет, чтобы вы узнали до конца сложный и запутанный сюжет этой игры. Или просто сработало Проклятье Кварбело!! Вам страшно? Мне - нет. Попробуйте еще разик.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текст</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Именно такой вопрос был задан нашему герою, но Квакенко не принял его правильный ответ, а начал вдруг прыгать и скакать, крича что-то несусветное и тыча в глаза герою чем-то синим и вонючим. &quot;ААА!&quot; - вскричал герой и проснулся.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>День начинался странно... Пытаясь выгнать Квакенко из головы, наш герой (мы будем называть его Васей, вы не против? Условно нет.) шел домой из магазина, нагруженный пятью булками хлеба. Внезапно из-под земли вылез мужичонка и начал пристально смотреть на нашего героя. &quot;Интрига&quot;, - подумал Вася.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Итак, мы продолжаем нашу компьютерную игру на умение баловаться с кнопками &quot;мыши&quot;. Вопрос: Что делать Васе?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>THE END</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вася сидел на одном месте в течение дня, питаясь запасами хлеба и капающей сверху водой. Будем сидеть дальше или можно уже идти?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вася сидел на месте весь день, питаясь черт знает чем и ловя капли воды, падающие сверху. А потом он отравился, когда сверху начал капать яд, и вы проиграли.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вася пошел на рык и увидел чудовище.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вася долго скитался по темноте и даже влип во что-то. После тщетных попыток выбраться он понял, что надо что-то делать. Что именно, скажете вы, потому что после долгого скитания у Васи абсолютно атрофировалась тяга к принятию собственных решений.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пол под Васей провалился, и он попал прямо в большой пустой котел. К счастью, обошлось без травм, но из котла надо выбираться. И как же, по-вашему, ему поступить?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>На запах вкусненького и крики &quot;Цыпа-цыпа-цыпа!&quot; из далекого темного прошлого появилось большое чудище и схрумкало весь хлебушек разом, после чего, не найдя рядом воды, умерло от жажды. Так что свободен путь на</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вы с Васей все же досиделись и Вася умер от голодной смерти. Бедный Вася...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>На помощь пришли людоеды и съели Васю. У вас есть часочек, пока переваривается Вася. Бегите лучше отсюда, а?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Внезапно настал конец света и Вася понял, что и выбираться-то уже некуда. Поэтому он устроился поудобнее и влип насовсем. До свидания, с вами была игра &quot;Кварбело&quot;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вася лип и лип, а потом умер от голодной смерти.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кварбело прекрасно ходила по стенам, поэтому Вася без труда взобрался на край котла и увидел рядом лестницу. Спустившись, он немного побродил по коридорам, пока не вышел в большой зал, где прыгали черти и летали комары.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>На крики прибежали черти и хорошо отштрафовали Васю за порчу казенного имущества, отняв у него все вещи и деньги. Голый и нищий Вася долго скитался по подземным коридорам, пока не скрючился, стал синим и кричать: &quot;Голлм!&quot;. Вот что бывает, когда надеешься на других.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В котел полилась лава, и Вася сварился. Мда, плохо получилось.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Они смотрели друг на друга, и каждый знал, что один из них - чужой.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вдруг к нему подбежали чертенята и начали клянчить:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Дядь, дай копеечку!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Нету у меня копеечки.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Ну дай две копеечки!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Ну нету у меня двух копеечек.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Дядя, ты злой. Дай три копеечки.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Нету у меня трех копеечек.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>На трех рублях Вася заметил, что чертенят стало меньше. На десяти рублях двадцати трех копеечках он понял, что чертенок остался один. Наконец, когда он рассвирепел и полез за Кварбело, чтобы показать чертенку, что у него есть, он понял, что его обокрали дочиста. Поняв, что Вася уже все понял, чертенок убежал.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>А домой Вася не вернется, а я и забыл. Жаль, но придется отбросить этот вариант. Возвращайтесь назад и попробуйте еще раз.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Итак, Вася пошел по воле сердца и наткнулся на КиберДемона.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Ты не отсюда, - заметил Вася.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Да, я не отсюда, - заметил КиберДемон.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Но почему Вася наткнулся именно на КиберДемона?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- ХЛЕБ!! - вскрикнул КиберДемон. - Я знаю, почему ты здесь! Ты захотел убить меня этими булками! Этими аппетитными булочками по 0,8 кг каждая! - и умер от голода.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>А Вася от греха подальше отошел подальше и спросил дорогу до Черта на Кулички.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Ты не отсюда, - заметил КиберДемон.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Да, я не отсюда, - заметил Вася.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Но почему КиберДемон наткнулся именно на Васю?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подумал-подумал Демон над этим вопросом и превратил Васю в своего собрата.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вася благодарит вас за такую подставу. Поэтому возвращайтесь и подумайте, что сделали не так.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Тебя как зовут? - поинтересовался Вася.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Катя.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Да что ж ты такой! На что мне две Кварбело! Мне правая была нужна!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>На Куличках было пусто. Слишком пусто.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- ЗАЧЕМ ТЫ ПОЯВИЛСЯ ЗДЕСЬ, СМЕРТНЫЙ?! - спросил громовой голос.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Я ищу Черта на Куличках, - сказал Вася.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Ой! А ведь это же я, - сказал громовой голос.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Мне нужна Кварбело.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Зачем?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Ну, у меня уже есть одна, и мне надо вторую. И еще я хочу домой.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- А еще что ты хочешь?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>И очутился Вася дома, и был у него дом теперь на Мальдивах, и встретил его знакомый мужичонка. А Вася просто ничего не сказал ему, а просто сунул ему обе задние ноги и распрощался, не обращая на крики про то, что обе ноги левые.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>И хранил Вася как память свой хлебушек родной, черный, по 0.8 кг весом булка.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>И жил Вася долго, но скучал очень на Мальдивах по хлебушку родному, черному, 0.8 кг булочка.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>И появилась рядом с ним девушка невиданной красоты. И тут Вася понял, что он тут с ней стоит чумазый, держит хлеб и ногу какую-то синюю, да еще заднюю, и ему еще как-то впечатление надо произвести.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Э... Ты голодна? - спросил наш непутевый герой.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Да. - И она съела в один присест весь хлебушек, который он так долго на себе таскал.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>И оказались они дома у Васи, а рядом появился тот самый мужичонка. Вася передал ему ноги, а мужичонка их отбросил и вскричал:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>И хотел мужичонка зарезать Васю, а Катя взяла и сделала захват.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Мораль: люди, учитесь техникам самообороны.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Да, кстати: поздравляю! Вы прошли этот квест!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>И появилась рядом с ним девушка невиданной красоты. И тут Вася понял, что он тут с ней стоит чумазый, держит ногу какую-то синюю, да еще заднюю, и ему еще как-то впечатление надо произвести.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Он не знал, что сказать, а только смотрел на нее. И тут она выпалила:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- А у тебя есть что поесть? А то я голодна.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Нет, - честно признался Вася. И девушка съела Васю. Эх, если бы были с ним верные 5 булок хлебушка...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Мораль: в знакомстве все пригодится.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>И очутился Вася дома, и было у него в руках две задние ноги. А его встретил дома знакомый мужичонка. Вася передал ему ноги, а мужичонка их отбросил и вскричал:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>И зарезал Васю. Вот такая игра. Вообще-то, вы выиграли, потому что Вася пришел домой, просто это был не лучший финал.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Ты кто? - спросил Вася.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Я - Чудовище.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- А имя у тебя есть?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- А зачем? Все, когда меня видят, кричат &quot;Чудовище!&quot; и бегут. А я их ем. Давай я и тебя съем, а то ты болтливый.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>И чудовище съело Васю.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Через час чудище не выдержало и убежало. Путь свободен! Куда дальше?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Чудовище настигло Васю, разорвало на куски и съело самый крупный.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Мораль: не убегайте от чудовищ, они все равно быстрее.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Ты накормил меня, - сказало чудище, съев три булки хлеба и запив их водой из озерца под его боком. - За это я покажу тебе дорогу на Кулички... короче, на пятый уровень. Пошли или не будешь?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Маневр не прошел, у чудища оказалось скользкое горло. Копец Васеньке...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Ну, не будешь так не будешь, - сказало чудовище и улеглось спать.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зря, милейший! Васёк и так мучается, а вы ему жизнь усложняете. Нехорошо!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В общем, вы проиграли. Возвращайтесь и сделайте правильный выбор.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не нашли вы другой путь, перезапустите игру и идите уж обратно.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Извините, мне нужна Кварбело! - крикнул Вася.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Идите к Черту! - ответили Васе.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вася вышел в большой зал, где прыгали черти и летали комары.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>И обратился Вася в бегство. И на этом закончилось все приключение. Можете закрывать программу.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Откуда-то справа донесся рык. Итак, я второй раз вас спрашиваю: что делать? Как быть?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вы забили незнакомца до смерти и вас посадили в тюрьму. Между прочим, это даже не было самообороной. Эх, какой же вы кровожадный, а Васечка и мучается...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Едва Вася сделал шаг, незнакомец набросился на него и разорвал на куски. Мелкие куски. Вот тебе и сходил Вася за хлебушком...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Иди ты...&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Что делать дальше?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вася издавна был чемпионом города по игре в гляделки. Он мог часами глядеть врагу в глаза, потому что мог спать с открытыми глазами. Он переиграл последнего противника еще в десятом классе, поэтому уже успел соскучиться по соперникам. Надо сказать, что незнакомец тоже был не прост. Когда Большой Колокол разбудил город в двенадцать ночи, незнакомец не выдержал и сказал:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Ну что ж, вы мне подходите.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не отрывая глаз от глаз Васи, он вытащил из кармана длинную синюю конечность и продолжил:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Я вижу, что вы обладаете мощным взглядом. Он станет вашим оружием. А поможет вам вот это. Это - Кварбело. Сейчас я хочу, чтобы вы пошли к Черту на Кулички и победили его. Вы играли в Диабло?.. По глазам вижу, что да. Итак, я даю вам вот эту ногу, вы идете к черту и забираете у него любой ценой вторую такую же ногу, потому что моя лошадь уже хромает.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вася очнулся только в темноте. Незнакомца не было. Не с кем было играть в гляделки, потому что со всех сторон глядела темнота и ее нельзя было оштрафовать за фальстарт. В руках были только 5 булок хлеба и Кварбело.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Съев все пять булок, незнакомец сказал:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Вы интересный человек. Я дарю вам за это мою Кварбело.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>С этими словами он вытащил из кармана длинную синюю конечность и дал Васе.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Я хочу, чтобы вы пошли к Черту на Кулички и забрали у него вторую такую же. Потому что на трехногой лошади далеко не уедешь. Когда вы мне отдадите обе ноги, я вам щедро заплачу. Договорились?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вася очнулся только в темноте. Незнакомца не было. Не с кем было играть в гляделки, потому что со всех сторон глядела темнота и ее нельзя было оштрафовать за фальстарт. В руках была только Кварбело.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ну, нет так нет.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вася настиг чертенка прямо перед тем, как он хотел прыгнуть в закрывающийся потайной лаз.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Говори, куда вы дели мои вещи!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Моя не трогала! Моя не понимай! - начал оправдываться чертенок, но после демонстративного пинка признался:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Мы их спрятали. Здесь недалеко, пойдем, покажу.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Но Вася просто взял его за шкирку и заставил показывать дорогу. Вскоре они пришли к взрослому черту.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Отпусти сына, человек, - сказал черт.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Верните вещи.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Значит, так. Ты отпускаешь сына, а я...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Возвращаешь мне вещи.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Нет. Я даю тебе один шанс их вернуть. Вот, смотри: три наперстка. В один я кладу шарик. Если сможешь проследить, где этот наперсток, отдам тебе твою штуку.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Нет, отдай так, а то побью обоих.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Чертенок вывернулся и убежал.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Вот видишь, - улыбнулся черт, - у тебя нет другого выбора. Я ставлю твою штуку, ты... себя. Идет?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Итак, наш герой согласился.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Даны три пронумерованных наперстка: 1, 1 и 1. Выберите номер наперстка, в котором находится шарик.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>И остался Вася жить там вечно, и питался черт знает чем, потому что кормили его черти, а когда откормили, то съели. Конец игры.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вы ответили верно. Вася свободен!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Итак, Вася получил свой артефакт и пришел к черту на Кулички. Правда, уже без хлебушка, который он уж и забыл, где потерял.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наперстка с таким номером не было, и чертяка засчитал вам техническое поражение.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>И по Вашей вине Вася поступил в рабство, закончил рабство, устроился на местную работу, стал начальником, сменил Дьявола на посту... в общем, хорошо поработали, молодец!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Итак, Вася не смог ответить на вопрос с одним вариантом ответа. Впрочем, черт понял, что начал заикаться и быстро поменял задание.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>У черта есть 3 сына. Один из них был пойман им в Вологде. Пойманный в Москве - сын купца. Пойманный в аду - это Вася, достойный сын своих родителей. Как зовут двоих других сыновей?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пока Вася думал, черт развернул бутербродик с кровяной колбаской и начал трапезу. &quot;Хлеб белый Московский&quot; - отметил про себя... то есть про бутербродик Вася.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Примечание от автора игры: этот вопрос не так нелогичен, как может показаться на первый взгляд. Просто логика здесь несколько иная.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Чтобы купец, да еще Московский, своего сына Артемом назвал? Вы в каком веке живете? - рассмеялся черт.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- В 21-м, - невинно ответил Вася.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- А? Да? Стареем, стареем... - признался черт. - Я его еще в восемнадцатом поймал ведь... или семнадцатом, сейчас и не вспомню. Вот что: закушу-ка я, а то память уже ни к черту стала.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>И он съел Васю. Зато теперь черт помнит, что он съел его в 21-м веке. Вот так время приходит к существам.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Черт аж подавился бутербродиком.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Ты че, сдурел? Я, главное, пошутить хотел, а он... Нет, я такого извращенца есть не буду.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>И он съел вас. Даже имени не спросил.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- У нас в аду строго, - сказал Черт. - Мы тезок не едим. Мы по понятиям.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>И съел Вас... то есть, Васю.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Черт знает, как их зовут, вы правы. Но в данный момент он терпеливо ждет вашего ответа и параллельно успевает резаться в Diablo 2. Если вы не хотите оказаться на месте его мыши, которая уже дымится от напряжения, отвечайте быстрее.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>И задумался Вася:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Так... Первый из Вологды, значит, и имя у него должно быть простым... черт, под это все подходят. Второй был пойман в Москве, причем он - сын купца... Сына купца, да еще в Москве, не могут звать Артем или Черт. Остаются Оля и Евлампий... мне больше Евлампий нравится&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Коля и Евлампий! - ответил он.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Ты их знаешь? - взревел черт.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Нет.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Черт!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Ну раз черт, то веди меня к Черту на Кулички.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>И Вася прошел на следующий уровень к Черту на Кулички.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Что тебе надобно, смертный? - вскричал Черт на Куличках.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Бери и проваливай, - безапелляционно вручил Черт Ногу Васе.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вася тут же оказался на знакомом месте прямо перед знакомым мужичком. Когда Вася протянул ему ноги, мужичок вскрикнул:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Вы что наделали?! Зачем мне две левые ноги?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>И зарезал Васю.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Вот спасибо!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>И исчез.А Вася пошел домой.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Девушка оказалась очень голодной и съела Васю. Зато досталась вам. Вместе с остальным добром. Я не знаю, нужна ли она вам... можете скинуть мне ее (и все остальное ненужное, конечно) на &quot;мыло&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>На первую же ночь Вася обнаружил, что ненакрашенной Дульсимо втрое больше лет, чем ему. Во всяком случае, визуально. Подсказали, постарались, благодарю как никогда уж.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>И настал мир во всем мире. На пять секунд.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>А потом все передрались на радостях.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>THE END of the Vizovavaziriz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Чертяка установил на комп Windows 2100. Таких глюков Вася не видел никогда! Выскакивающие из монитора прямо на колени напоминания о том, что &quot;вы, вообще-то, купили эту копию официально, но нам так хочется загрузить вам еще какую-нибудь фигню из Интернета всего за 200000 баксиков!&quot;, &quot;Установлена низкая глубина цвета. Рекомендуется 11 километров. Размер видеопамяти - 12 километров. Система не знает, чем еще забить вашу видеопамять и будет тупо думать&quot;, &quot;Прежде, чем вы начнете работу, прочтите список запрещенных клавиш и команд... Список запрещенных клавиш и команд вызвал своим вызовом запрещенную команду и теперь система реально обиделась&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Но вообще, Unreal 2100 - классная игруха. Правда, слизана с &quot;PacMan 5d 3000&quot;, но это даже стильно. А вот Интернет подкачал. Оказалось, что какие-то бомжи вылезли в космос и сняли со спутника весь цветной металл. И теперь этот спутник летит прямо в центр деревни Dezedidadevaz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>И оказался Вася дома с Кварбело в руке. И слушал речи Тырмано до конца жизни с блаженной улыбкой. Конечно, после того, как вручил неизвестному товарищу обратно его артефакт.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT QUITE THE END! Vasya will be back in a new game - &quot;Pumbleroo&quot;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Сжечь не могу, - сказал Черт. - Я туда больше ни ногой, а то опять навесят камер на шкуру и поставят в эфир. Ты хоть видел проект их &quot;дома&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Нет, - сказал Вася.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- А я видел. От Питера до Москвы. С заездом по Золотому Кольцу России. Я не могу, давай сам.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>И дал Черт Васе взрывчатку, и пошел Вася штурмом на &quot;Дом-2&quot;. Получится ли у него? Об этом мы узнаем в новой игре - &quot;Брынзотоп&quot;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пришел Вася домой и вспомнил, что у него нет видика для DVD. И смеялся он, глядя на диски. Вот так сядет вечером, возьмет коробочку и смеется: финал 1961-1\2, 1989 - четвертьфинал, 1996 - выездные игры Австралии...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Но не было у Васи КВНов. И смеялся Вася, глядя на видак. И лопнул от смеха.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Как только Вася вернулся домой, к его подъезду подъехала черная &quot;Волга&quot; и оттуда вышли люди в черном. Они зашли к Васе, забрали его в свой автомобиль и кто знает, что с ним стало...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>И оказался Вася дома, и нашел он завал книжек про Гарри Поттера. Вся 17-тысячная серия. Там были и оригинальные 80 книжек по каждому году жизни Гарри, и нашумевшие &quot;Мой друг Гарри Поттер&quot;, &quot;Мой враг гарри Поттер&quot;, &quot;Моя собака - Гарри Поттер&quot;, и просто &quot;Квиддич для начинающих&quot;, &quot;Волшебство для идиотов&quot;, &quot;Барри Троттер и Гарри Поттер&quot;, &quot;Загадка Гарри Поттера&quot;, &quot;Код Гарри Поттера&quot;, &quot;Взлом &quot;Гарри Поттера&quot;&quot;, &quot;Прохождение Гарри Поттера от ГаРРиПоТТеРа&quot; и еще 20 тонн других.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P.S.: Фанатам.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Я уважаю Гарри Поттера и читал все книги Пимпелли про него, просто уж очень много про него книг. Да и сама писательница тоже на 7 книгах останавливаться не собирается...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Нет! Не ешь меня! - крикнул КиберДемон.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Так, что-то я не о том. А! О Васе и машине времени.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вася отправился в будущее, чтобы продать свои деньги филателистам и купить крутой комп... во какой Вася коварный. Но машина врезалась в дерево Силы и взорвалась. Васю вынесло в 22961 год и он там попал в зоопарк как живой человек разумный образца 2006 года. Но комп ему все же там поставили. Рядом с зеркалом, между кубиками и бананами.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
