<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>MainWindow</name>
        <message>
            <source>ОТЧЕТ О ТАРИРОВКЕ</source>
            <translation>CALIBRATION REPORT</translation>
        </message>
        <message>
            <source>Выгрузить паспорт (PDF)</source>
            <translation>Export passport (PDF)</translation>
        </message>
        <message>
            <source>Поздравляем! Процедура тарировки успешно завершена.</source>
            <translation>Congratulations! The calibration has been completed.</translation>
        </message>
        <message>
            <source>Выгрузить в CSV (для 1С)</source>
            <translation>Export to CSV (for 1C)</translation>
        </message>
        <message>
            <source>Сбросить тарировку</source>
            <translation>Reset calibration</translation>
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
