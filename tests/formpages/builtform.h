#pragma once

#include "form/mainwindowform.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>

// A main window with the form built on it.
struct BuiltForm
{
    QMainWindow window;
    MainWindowForm form;
    BuiltForm() { form.buildForm(&window); }

    template<typename T>
    T *find(const QString &name) { return window.findChild<T *>(name); }

    // Sets the form's texts in a language ("en", "es") as a language change does.
    void retranslate(const QString &language)
    {
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(TEST_BINARY_DIR "/translations/%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
        form.retranslateForm(&window);
        QCoreApplication::removeTranslator(&translator);
    }
};

// The text of one kind ("text", "title", "toolTip", "item<i>", "tab<i>",
// "header<i>", "cell<row>" of column 0) of a named object.
inline QString textOf(QWidget *window, const QString &name, const QString &kind)
{
    QObject *object = window->findChild<QObject *>(name);
    if (!object)
        return QStringLiteral("<no %1>").arg(name);
    const int index = kind.mid(kind.indexOf(QRegularExpression(QStringLiteral("\\d")))).toInt();
    if (kind == QLatin1String("title"))
        return qobject_cast<QGroupBox *>(object)->title();
    if (kind == QLatin1String("toolTip"))
        return qobject_cast<QWidget *>(object)->toolTip();
    if (kind.startsWith(QLatin1String("item")))
        return qobject_cast<QComboBox *>(object)->itemText(index);
    if (kind.startsWith(QLatin1String("tab")))
        return qobject_cast<QTabWidget *>(object)->tabText(index);
    if (kind.startsWith(QLatin1String("header")))
        return qobject_cast<QTableWidget *>(object)->horizontalHeaderItem(index)->text();
    if (kind.startsWith(QLatin1String("cell")))
        return qobject_cast<QTableWidget *>(object)->item(index, 0)->text();
    if (auto label = qobject_cast<QLabel *>(object))
        return label->text();
    return qobject_cast<QAbstractButton *>(object)->text();
}

// A table of texts after a change to English: the object's name, the kind of
// text (see textOf()) and the English text.
inline void addEnglishTextColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("english");
}

inline void checkEnglishText()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, english);
    BuiltForm built;
    built.retranslate(QStringLiteral("en"));
    QCOMPARE(textOf(&built.window, name, kind), english);
}
