<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ru">
<context>
    <name>EndingsBook</name>
    <message numerus="yes">
        <source>%1 раз</source>
        <extracomment>How often an ending has been reached, for a line of the book; a form may say it in words (English &quot;once&quot;).</extracomment>
        <translation>
            <numerusform>%1 раз</numerusform>
            <numerusform>%1 раза</numerusform>
            <numerusform>%1 раз</numerusform>
        </translation>
    </message>
</context>
</TS>
