/*
 * Holds, for each tracker state it knows, what the window is to show: a log banner, a light with a
 * status line, controls to enable or disable, a message box and what follows. The table in rows()
 * is written as chained calls on R and built once. rowFor() finds the row of a state, and
 * bannerText(), lineTextFor() and lightIcon() turn its fields into finished text or an icon path.
 * Nothing is applied to a widget here, and the rows keep their texts untranslated.
 */
#include "shell/linkstatedisplay.h"

#include <QCoreApplication>
#include <QHash>
#include <QVector>

namespace LinkStateDisplay {

namespace {

// Builds one row; reads like the table it comes from.
struct R : Row
{
    // A row given nothing but its state, such as DEV_FILE_READ_END, keeps the starting values of
    // Row in every other field. It still differs from a state with no row at all, for which
    // rowFor() returns null.
    explicit R(DevStates s) { state = s; }
    // Keeps the label and the two dash counts apart; bannerText() joins them. Like the other
    // setters it returns the object itself, so calls can be chained on a temporary, which lives
    // until the whole table initialiser has been evaluated. Only the pointer to the label is
    // stored, so it has to be a literal or something else that outlives the table.
    R &withBanner(const char *label, int before, int after)
    {
        banner = label;
        dashesBefore = before;
        dashesAfter = after;
        return *this;
    }
    // The remote and Bluetooth texts are optional: left null, they make lineTextFor() fall back to
    // the general text. DEV_READY is the one row that gives all three; DEV_READ_CONFIG and
    // DEV_WRITE_CONFIG add a remote text only.
    R &withLine(Light l, const char *text, const char *remote = nullptr, const char *bt = nullptr)
    {
        light = l;
        lineText = text;
        remoteLineText = remote;
        btLineText = bt;
        return *this;
    }
    // Adds to the mask, so repeated calls add up. The enable and disable masks are independent: a
    // control named in neither is simply not mentioned by the row, and one named in both would
    // stand in both, since neither call takes bits out of the other mask.
    R &on(Controls::Int controls) { enable |= controls; return *this; }
    // A row that disables controls does not say when they come back; that is up to the row of a
    // later state. DEV_WRITE_CONFIG, for instance, turns off WriteConfig, ReadConfig, Restart,
    // ExtraSend and Refresh among others, and DEV_READY names these five in its enable mask.
    R &off(Controls::Int controls) { disable |= controls; return *this; }
    // Title and text are kept as source strings, so whoever shows the box has to translate them in
    // the "MainWindow" context, the one they are marked with in the table.
    R &withBox(BoxKind kind, const char *title, const char *text)
    {
        box = kind;
        boxTitle = title;
        boxText = text;
        return *this;
    }
    // Marks a state that reports a result rather than a lasting condition: Then::Ready is the only
    // value the table passes. Rows for work in progress, such as DEV_READ_CONFIG or DEV_FILE_READ,
    // leave it out, and so do DEV_READ_ERROR, DEV_WRITE_ERROR and DEV_NOT_RESPOND, which have a
    // red line of their own.
    R &ending(Then t) { then = t; return *this; }
};

// Shared title of the remote configuration boxes. The macro only marks the string for the
// translation tools and leaves it as it is. The Russian source text is also the key of the lookup,
// so a changed wording no longer finds its old translation.
const char kRemoteTitle[] = QT_TRANSLATE_NOOP("MainWindow", "Удаленное конфигурирование");

const QVector<Row> &rows()
{
    // Built on the first call and constant from then on, which lets rowFor() keep pointers to its
    // elements. Each R is copied into the vector as a plain Row, so R may add setters but no
    // fields: a field of its own would be cut off by that copy. The order of the rows has no
    // effect on the lookup.
    static const QVector<Row> table = {
        R(DEV_DISCONNECTED).withBanner("DEVICE STATUS: disconnected", 17, 17)
            .withLine(Light::Grey, QT_TRANSLATE_NOOP("MainWindow", "Ожидание подключения терминала"))
            .on(Refresh | RemoteConfig | NavigationList)
            .off(ReadConfig | Restart | ExtraSend | WriteConfig | ServiceButtons),
        R(DEV_CONNECTED).withBanner("DEVICE STATUS: connected", 19, 18)
            .withLine(Light::Green, QT_TRANSLATE_NOOP("MainWindow", "Терминал подключен"))
            .on(ReadConfig | Restart),
        R(DEV_READY).withBanner("DEVICE STATUS: ready", 22, 23)
            .withLine(Light::Green, QT_TRANSLATE_NOOP("MainWindow", "Терминал подключен"), QT_TRANSLATE_NOOP("MainWindow", "Терминал подключен удаленно"),
                      QT_TRANSLATE_NOOP("MainWindow", "Терминал подключен по Bluetooth"))
            .on(ReadConfig | Restart | ExtraSend | SaveFile | Refresh | WriteConfig | EraseMem),
        R(DEV_READ_CONFIG).withBanner("DEVICE STATUS: read config", 18, 17)
            .withLine(Light::Yellow, QT_TRANSLATE_NOOP("MainWindow", "Считывание конфигурации"), QT_TRANSLATE_NOOP("MainWindow", "Удаленное считывание конфигурации"))
            .off(ExchangeControls | ServiceButtons),
        R(DEV_WRITE_CONFIG).withBanner("DEVICE STATUS: write config", 17, 16)
            .withLine(Light::Yellow, QT_TRANSLATE_NOOP("MainWindow", "Запись конфигурации"), QT_TRANSLATE_NOOP("MainWindow", "Удаленная запись конфигурации"))
            .off(WriteConfig | ReadConfig | Restart | ExtraSend | Refresh | NavigationList | ServiceButtons),
        R(DEV_READ_ERROR).withBanner("DEVICE STATUS: read error", 17, 18)
            .withLine(Light::Red, QT_TRANSLATE_NOOP("MainWindow", "Ошибка чтения конфигурации"))
            .on(Restart | Refresh | NavigationList).off(ExtraSend),
        // A write that stopped part-way leaves the tracker holding a mix of old
        // and new groups: the window says so and offers a new read instead of
        // looking ready.
        R(DEV_WRITE_ERROR).withBanner("DEVICE STATUS: write error", 17, 17)
            .withLine(Light::Red, QT_TRANSLATE_NOOP("MainWindow", "Ошибка записи конфигурации"))
            .on(ReadConfig | Restart | Refresh | NavigationList).off(ExtraSend | WriteConfig),
        R(DEV_NOT_RESPOND).withBanner("DEVICE STATUS: not respond", 17, 17)
            .withLine(Light::Red, QT_TRANSLATE_NOOP("MainWindow", "Терминал не отвечает"))
            .on(Restart | Refresh | NavigationList).off(ExtraSend),
        R(DEV_AUTH_ERROR).withLine(Light::Red, QT_TRANSLATE_NOOP("MainWindow", "Ошибка авторизации")).on(Refresh),
        R(DEV_RELOAD).withBanner("DEVICE STATUS: reload", 19, 20).off(Refresh | UpdateFw),
        R(DEV_PIN_SET_OK).ending(Then::Ready),
        R(DEV_PIN_SET_ERROR).ending(Then::Ready),
        R(DEV_PIN_DISABLE_OK).ending(Then::Ready),
        R(DEV_PIN_DISABLE_ERROR).ending(Then::Ready),
        R(DEV_PASS_CHANGE_OK).withBox(BoxKind::Information, QT_TRANSLATE_NOOP("MainWindow", "Смена пароля"), QT_TRANSLATE_NOOP("MainWindow", "Пароль успешно измёнен"))
            .ending(Then::Ready),
        R(DEV_PASS_CHANGE_ERROR).withBox(BoxKind::Critical, QT_TRANSLATE_NOOP("MainWindow", "Смена пароля"), QT_TRANSLATE_NOOP("MainWindow", "Ошибка изменения пароля"))
            .ending(Then::Ready),
        R(DEV_FILE_READ).withBanner("DEVICE STATUS: read file", 19, 20)
            .withLine(Light::Yellow, QT_TRANSLATE_NOOP("MainWindow", "Чтение файла"))
            .off(ExchangeControls | EraseMem | WriteConfig | UpdateFw),
        R(DEV_FILE_WRITE).withBanner("DEVICE STATUS: write file", 19, 20)
            .off(ExchangeControls | WriteConfig | ServiceButtons),
        R(DEV_FILE_READ_END),
        R(DEV_FILE_WRITE_END).ending(Then::Ready),
        R(DEV_FILE_READ_ERROR).withBox(BoxKind::Critical, QT_TRANSLATE_NOOP("MainWindow", "Чтение файла"), QT_TRANSLATE_NOOP("MainWindow", "Ошибка файловой системы"))
            .ending(Then::Ready),
        R(DEV_FILE_WRITE_ERROR).ending(Then::Ready),
        R(DEV_APP_UPDATE).withBanner("STATUS: UPDATE APP", 22, 24)
            .withLine(Light::Yellow, QT_TRANSLATE_NOOP("MainWindow", "Загрузка обновления"))
            .off(ExchangeControls | WriteConfig | ServiceButtons),
        R(DEV_FS_LOGIN_OK),
        R(DEV_FS_LOGOUT_OK).ending(Then::Ready),
        R(DEV_REMOTE_CONNECTED),
        R(DEV_REMOTE_NOT_REGISTERED).withBox(BoxKind::Warning, kRemoteTitle,
            QT_TRANSLATE_NOOP("MainWindow", "Терминал не подключен к серверу. Проверьте включена ли сессия удаленного конфигурирования "
               "или опция \"Постоянное соединение\" в настройках терминала.")),
        R(DEV_REMOTE_BUSY).withBox(BoxKind::Warning, kRemoteTitle, QT_TRANSLATE_NOOP("MainWindow", "Терминал уже конфигурируется!")),
        R(DEV_REMOTE_SERVER_UNAVAILABLE).withBox(BoxKind::Warning, kRemoteTitle,
            QT_TRANSLATE_NOOP("MainWindow", "Сервер конфигурирования недоступен, повторите подключение.")),
        R(DEV_REMOTE_NOT_RESPOND).withBox(BoxKind::Warning, kRemoteTitle,
            QT_TRANSLATE_NOOP("MainWindow", "Терминал не отвечает. Повторите подключение.")),
        R(DEV_REMOTE_EXCHANGE_ERROR).withBox(BoxKind::Critical, kRemoteTitle,
            QT_TRANSLATE_NOOP("MainWindow", "Ошибка обмена данными с сервером конфигурирования!")),
        R(DEV_REMCFG_ENABLE_OK).withBox(BoxKind::Information, kRemoteTitle,
            QT_TRANSLATE_NOOP("MainWindow", "Удаленное конфигурирование успешно включено")).ending(Then::Ready),
        R(DEV_REMCFG_ENABLE_ERROR).withBox(BoxKind::Critical, kRemoteTitle,
            QT_TRANSLATE_NOOP("MainWindow", "Ошибка включения удаленного конфигурирования")).ending(Then::Ready),
        R(DEV_REMCFG_DISABLE_OK).withBox(BoxKind::Information, kRemoteTitle,
            QT_TRANSLATE_NOOP("MainWindow", "Удаленное конфигурирование успешно отключено")).ending(Then::Ready),
        R(DEV_REMCFG_DISABLE_ERROR).withBox(BoxKind::Critical, kRemoteTitle,
            QT_TRANSLATE_NOOP("MainWindow", "Ошибка отключения удаленного конфигурирования")).ending(Then::Ready),
        R(DEV_FLS_SET_OK).withBox(BoxKind::Information, QT_TRANSLATE_NOOP("MainWindow", "Тарирование"), QT_TRANSLATE_NOOP("MainWindow", "Параметры ДУТ успешно установлены"))
            .ending(Then::Ready),
        R(DEV_FLS_SET_ERROR).withBox(BoxKind::Critical, QT_TRANSLATE_NOOP("MainWindow", "Тарирование"),
            QT_TRANSLATE_NOOP("MainWindow", "Ошибка установки параметров ДУТ. Убедитесь что ДУТы подключены,\nявляются ДУТами "
               "производителя \"ZERIZA\" и настройки корректны.")).ending(Then::Ready),
        R(DEV_HISTORY_READ).off(ExchangeControls | EraseMem),
        R(DEV_BT_SEARCH).withLine(Light::Yellow, QT_TRANSLATE_NOOP("MainWindow", "Поиск Bluetooth терминалов...")).off(RemoteConfig),
        R(DEV_BT_SEARCH_END).withLine(Light::Grey, QT_TRANSLATE_NOOP("MainWindow", "Поиск Bluetooth терминалов завершён")).on(Bluetooth),
        R(DEV_BT_CONNECTING).withLine(Light::Yellow, QT_TRANSLATE_NOOP("MainWindow", "Подключение к bluetooth терминалу...")).off(RemoteConfig),
        R(DEV_BT_CONNECTED),
        R(DEV_BT_DISCONNECTED),
        R(DEV_BT_CONNECT_ERROR),
        R(DEV_BT_NOT_FOUND).withLine(Light::Grey, QT_TRANSLATE_NOOP("MainWindow", "Bluetooth терминалы не найдены")).on(Bluetooth),
        R(DEV_SCRIPT_WRITE_END),
        R(DEV_FILE_REMOVED),
        R(DEV_SCRIPT_RUNNING).ending(Then::Ready),
        R(DEV_SCRIPT_RUN_ERROR).withBox(BoxKind::Critical, QT_TRANSLATE_NOOP("MainWindow", "Запуск скрипта"), QT_TRANSLATE_NOOP("MainWindow", "Ошибка запуска скрипта"))
            .ending(Then::Ready),
        R(DEV_SCRIPT_STOPPED).ending(Then::Ready),
        R(DEV_SCRIPT_STOP_ERROR).withBox(BoxKind::Critical, QT_TRANSLATE_NOOP("MainWindow", "Остановка скрипта"), QT_TRANSLATE_NOOP("MainWindow", "Ошибка остановки скрипта"))
            .ending(Then::Ready),
        R(DEV_FLS_FW_WRITE_END),
        R(DEV_FLS_FW_WRITE_ERROR),
        R(DEV_FLS_FW_CHECK_ERROR),
        R(DEV_FLS_FW_UPDATE_OK),
        R(DEV_FLS_FW_UPDATE_ERROR),
        R(DEV_BLE_SCAN_STARTED).ending(Then::Ready),
        R(DEV_BLE_SCAN_START_ERROR).ending(Then::Ready),
        R(DEV_BLE_SCAN_STOPPED).ending(Then::Ready),
        R(DEV_BLE_SCAN_STOP_ERROR).ending(Then::Ready),
        R(DEV_CAN_SCAN_STARTED).ending(Then::Ready),
        R(DEV_CAN_SCAN_STOPPED).ending(Then::Ready),
        R(DEV_EXTRA_PACK_SENT).on(ExtraSend).ending(Then::Ready),
        R(DEV_DDD_OK).ending(Then::Ready),
        R(DEV_DDD_ERROR).withBox(BoxKind::Critical, QT_TRANSLATE_NOOP("MainWindow", "Ошибка"), QT_TRANSLATE_NOOP("MainWindow", "Ошибка чтения DDD файла")).ending(Then::Ready),
        R(DEV_SNAPSHOT_OK).ending(Then::Ready),
        R(DEV_SNAPSHOT_ERROR).withBox(BoxKind::Critical, QT_TRANSLATE_NOOP("MainWindow", "Ошибка"), QT_TRANSLATE_NOOP("MainWindow", "Ошибка чтения фотографии"))
            .ending(Then::Ready),
        R(DEV_POSITION_CALIB_DONE).ending(Then::Ready),
        R(DEV_INCLINE_CALIB_OK).withBox(BoxKind::Information, QT_TRANSLATE_NOOP("MainWindow", "Калибровка инклинометра"),
            QT_TRANSLATE_NOOP("MainWindow", "Калибровка инклинометра успешно завершена")).ending(Then::Ready),
        R(DEV_INCLINE_CALIB_ERROR).withBox(BoxKind::Critical, QT_TRANSLATE_NOOP("MainWindow", "Ошибка"), QT_TRANSLATE_NOOP("MainWindow", "Ошибка калибровки инклинометра"))
            .ending(Then::Ready),
        R(DEV_GEOFENCE_WRITE_END).ending(Then::Ready),
        R(DEV_GEOFENCE_WRITE_ERROR).withBox(BoxKind::Critical, QT_TRANSLATE_NOOP("MainWindow", "Ошибка"), QT_TRANSLATE_NOOP("MainWindow", "Ошибка записи геозоны"))
            .ending(Then::Ready),
        R(DEV_CAN_BASE_LOAD_OK).ending(Then::Ready),
        R(DEV_CAN_BASE_LOAD_ERROR).ending(Then::Ready), // its box comes before the end of the upload wait
        R(DEV_CAN_AUTODETECT_STARTED).ending(Then::Ready),
        R(DEV_CAN_AUTODETECT_STOPPED).ending(Then::Ready),
        R(DEV_TAMPER_RESET_OK).withBox(BoxKind::Information, QT_TRANSLATE_NOOP("MainWindow", "Сброс датчика"),
            QT_TRANSLATE_NOOP("MainWindow", "Состояние датчика успешно сброшено")).ending(Then::Ready),
        R(DEV_TAMPER_RESET_ERROR).withBox(BoxKind::Critical, QT_TRANSLATE_NOOP("MainWindow", "Ошибка"), QT_TRANSLATE_NOOP("MainWindow", "Ошибка сброса состояния датчика"))
            .ending(Then::Ready),
        R(DEV_CAN_LOG_STARTED),
        R(DEV_CAN_LOG_ERROR).withBox(BoxKind::Critical, QT_TRANSLATE_NOOP("MainWindow", "Ошибка"),
            QT_TRANSLATE_NOOP("MainWindow", "Ошибка чтения данных с CAN шины. Проверьте настройки CAN на странице \"Интерфейсы\"")),
        R(DEV_HISTORY_NOT_FOUND).withBox(BoxKind::Warning, QT_TRANSLATE_NOOP("MainWindow", "Поиск"), QT_TRANSLATE_NOOP("MainWindow", "Записи не найдены")).ending(Then::Ready),
        R(DEV_REMOTE_UPDATE_SENT).withBox(BoxKind::Information, QT_TRANSLATE_NOOP("MainWindow", "Обновление прошивки"),
            QT_TRANSLATE_NOOP("MainWindow", "Команда на удаленное обновление успешно отправлена")).ending(Then::Ready),
    };
    return table;
}


} // namespace

// Takes a plain int, so a number without a row is valid input and gives null, which the caller has
// to check for. The row belongs to the static table: it stays valid while the program runs and
// must not be deleted.
const Row *rowFor(int state)
{
    // The index is made once, on the first lookup, and holds pointers into the table instead of
    // copies.
    static const QHash<int, const Row *> index = [] {
        QHash<int, const Row *> byState;
        // The loop variable has to be a reference: with a copy, every pointer stored would lead to
        // a local that is gone after its turn. If a state had two rows, the later one would
        // replace the earlier, as insert() overwrites an existing key.
        for (const Row &row : rows())
            byState.insert(row.state, &row);
        return byState;
    }();
    return index.value(state, nullptr);
}

// The label is written untranslated between its dashes. For DEV_READ_CONFIG that is 18 dashes, 26
// characters of label and 17 dashes, 61 characters in all. It is meant for rows that have a
// banner; several, such as DEV_AUTH_ERROR, set none.
QString bannerText(const Row &row)
{
    // One line, so that every line of a log file carries its kind and time
    // stamp (the device search shows "disconnected" at every start).
    return QString(row.dashesBefore, QLatin1Char('-')) + QLatin1String(row.banner)
           + QString(row.dashesAfter, QLatin1Char('-'));
}

// Remote goes before Bluetooth. With both flags set DEV_READY gives its remote text; with
// Bluetooth alone it gives the Bluetooth one. DEV_READ_CONFIG over Bluetooth gives the general
// text, because it has no Bluetooth variant.
QString lineTextFor(const Row &row, bool remote, bool bluetooth)
{
    const char *text = row.lineText;
    // The second branch tests !remote again so that a remote connection whose row has no remote
    // text falls back to the general line and not to the Bluetooth one.
    if (remote && row.remoteLineText)
        text = row.remoteLineText;
    else if (!remote && bluetooth && row.btLineText)
        text = row.btLineText;
    // Translated at each call, so the text follows the translator installed at that moment;
    // without a translation the source text comes back. The context must stay the same as in the
    // table's marks. Rows without a line, such as DEV_RELOAD and DEV_FILE_WRITE, give an empty
    // string.
    return text ? QCoreApplication::translate("MainWindow", text) : QString();
}

QString lightIcon(Light light)
{
    // There is no default branch, so a compiler that checks enum switches can point out a Light
    // value added later without an icon. Until it has a case, such a value gets the empty string
    // below.
    switch (light) {
    case Light::Grey: return QStringLiteral(":pict/svg/gray.svg");
    case Light::Green: return QStringLiteral(":pict/svg/green.svg");
    case Light::Yellow: return QStringLiteral(":pict/svg/yellow.svg");
    case Light::Red: return QStringLiteral(":pict/svg/red.svg");
    // No light means no icon: the caller gets an empty path and has to allow for it.
    case Light::None: break;
    }
    return QString();
}

} // namespace LinkStateDisplay
