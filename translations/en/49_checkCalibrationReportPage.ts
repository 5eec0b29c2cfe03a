<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>ОТЧЕТ О ПРОЛИВЕ</source>
        <translation>SPILL REPORT</translation>
    </message>
    <message>
        <source>Выгрузить паспорт (PDF)</source>
        <translation>Export passport (PDF)</translation>
    </message>
    <message>
        <source>Поздравляем! Процедура пролива успешно завершена.</source>
        <translation>Congratulations! The spill check has been completed.</translation>
    </message>
    <message>
        <source>Выгрузить в CSV (для 1С)</source>
        <translation>Export to CSV (for 1C)</translation>
    </message>
    <message>
        <source>Сбросить пролив</source>
        <translation>Discard spill</translation>
    </message>
    <message>
        <source>Открыть после сохранения</source>
        <translation>Open after saving</translation>
    </message>
    <message>
        <source>Закрыть мастер</source>
        <translation>Close wizard</translation>
    </message>
</context>
</TS>
