// Where the write's messages say a field is: the page as the navigation list
// names it and the caption the user reads beside the field, on the real form.
#include "config/bindingtable.h"
#include "config/configform.h"
#include "config/devicepagehooks.h"
#include "config/fieldplaces.h"
#include "form/mainwindowform.h"

#include <QMainWindow>
#include <QtTest>

// Looks fields up on one form that all rows share. An expected label is the caption, followed by
// the title of the surrounding box in brackets where there is one to give, or by the row for a
// table cell.
class TestFieldPlaces : public QObject
{
    Q_OBJECT

    QMainWindow window;
    MainWindowForm ui;
    ConfigDocument document;
    std::unique_ptr<ConfigForm> form;
    // Declared last and so destroyed first: it was given the window, the ui and the form, which
    // must outlive it.
    std::unique_ptr<DevicePageHooks> hooks;

private slots:
    // Runs once before the rows. The order counts: the widgets are built into the window first,
    // then the form is made over that window, then the hooks over both.
    void initTestCase()
    {
        ui.buildForm(&window);
        form = std::make_unique<ConfigForm>(&window, document);
        PageServices services;
        // A stub that gives an empty list whatever it is asked for.
        services.formElements = [](const QString &) { return QStringList(); };
        // The Modbus page makes its table's cells.
        hooks = std::make_unique<DevicePageHooks>(&window, &ui, *form, services,
                                                  [] { return QStringLiteral("/eeprom/"); });
    }

    void placesOfFields_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("label");

        QTest::newRow("a line edit in a grid") << "period" << "min" << "Навигация"
                                               << "Период в движении, сек (Качество прорисовки маршрута)";
        QTest::newRow("a server's address") << "server_params" << "ip" << "Серверы" << "Адрес сервера (Основной сервер)";
        QTest::newRow("a check box beside its label")
            << "charge_settings" << "enabled" << "Система" << "Быстрый заряд АКБ";
        // This row and the next have the same caption on the same page; only the box title in
        // brackets tells the two fields apart.
        QTest::newRow("one caption in two boxes") << "powersave_settings" << "idleTime" << "Система"
                                                  << "Режим бездействия, через (Энергосбережение в статике)";
        QTest::newRow("the same caption in the other box")
            << "discharge_settings" << "idleBat" << "Система"
            << "Режим бездействия, через (Энергосбережение от аккумулятора)";
        QTest::newRow("a switch of a value list") << "can_log_settings" << "mode" << "CAN-LOG"
                                                  << "Разрешить передачу параметров";
        QTest::newRow("a 1-Wire address") << "ow_adr_settings" << "ow_adr2" << "1-Wire"
                                          << "Датчик 2 (Настройка адресов термодатчиков 1-Wire)";
        // The group's number counts from 0 and the label's row from 1, so mdb_param_4 is row 5.
        // The caption is the column's.
        QTest::newRow("a cell of a table") << "mdb_param_4" << "devAddr" << "Modbus" << "Адрес, строка 5";
        QTest::newRow("the password of the phone list") << "phones" << "dev_pass" << "Система"
                                                        << "Пароль терминала";
        // A field without a widget gives an empty page and an empty label, and so does an unknown
        // group in the next row.
        QTest::newRow("a field no widget shows") << "gnss_replace" << "lat" << "" << "";
        QTest::newRow("a group no page shows") << "zz_new" << "a" << "" << "";
    }

    void placesOfFields()
    {
        QFETCH(QString, group);
        QFETCH(QString, field);
        QFETCH(QString, page);
        QFETCH(QString, label);
        // The result is called like a function with a group and a field. It is made anew for each
        // row from the form's binding, the binding table, the page stack and the navigation menu.
        const FieldPlaces places =
            FieldPlacesOnForm::forForm(form->binding(), BindingTable::form(), ui.stackedWidget, ui.terminalMenu);
        const FieldPlace place = places(group, field);
        QCOMPARE(place.page, page);
        QCOMPARE(place.label, label);
    }
};

// The form is made of real widgets, which need a full QApplication.
QTEST_MAIN(TestFieldPlaces)
#include "tst_fieldplaces.moc"
