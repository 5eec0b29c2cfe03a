// formshot: builds the main window form offscreen and saves a PNG of the
// window or of one page, in a chosen language, for reviewing the form.
//
//   formshot [--page N] [--only-page] [--lang ru|en|es] [--out file.png]
//            [--scale S] [--crop x,y,w,h]

#include "form/mainwindowform.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFontDatabase>
#include <QMainWindow>
#include <QPainter>
#include <QTranslator>

#include <cstdio>

namespace {

// PT Sans from the resources when they carry it, else from fonts-paratype.
void loadFonts()
{
    QStringList files = QDir(QStringLiteral(":/font/font")).entryList({QStringLiteral("*.ttf")});
    // entryList() gives bare file names, so the resource folder has to go in front before the
    // fonts can be opened.
    for (QString &file : files)
        file.prepend(QStringLiteral(":/font/font/"));
    if (files.isEmpty()) {
        const QDir system(QStringLiteral("/usr/share/fonts/truetype/paratype"));
        for (const QString &file : system.entryList({QStringLiteral("PTS*.ttf")}))
            files << system.filePath(file);
    }
    for (const QString &file : files)
        QFontDatabase::addApplicationFont(file);
}

} // namespace

int main(int argc, char *argv[])
{
    // QApplication picks its platform plugin while it is constructed, so this must come first. A
    // display or a platform named in the environment leaves the choice to Qt.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Saves a picture of the main window form."));
    parser.addHelpOption();
    const QCommandLineOption pageOption(QStringLiteral("page"), QStringLiteral("Page index to show (0..50)."), QStringLiteral("N"));
    const QCommandLineOption langOption(QStringLiteral("lang"), QStringLiteral("Language: ru, en or es."), QStringLiteral("code"), QStringLiteral("ru"));
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("PNG file to write."), QStringLiteral("file"), QStringLiteral("formshot.png"));
    const QCommandLineOption onlyPageOption(QStringLiteral("only-page"), QStringLiteral("Save the page alone, not the window."));
    const QCommandLineOption scaleOption(QStringLiteral("scale"), QStringLiteral("Magnification of the picture."), QStringLiteral("S"), QStringLiteral("1"));
    const QCommandLineOption translationsOption(QStringLiteral("translations"), QStringLiteral("Folder of the .qm files."),
                                                QStringLiteral("dir"), QStringLiteral(FORMSHOT_TRANSLATIONS));
    const QCommandLineOption cropOption(QStringLiteral("crop"), QStringLiteral("Part of the picture to keep, before scaling."),
                                        QStringLiteral("x,y,w,h"));
    parser.addOptions({pageOption, langOption, outOption, onlyPageOption, scaleOption, cropOption, translationsOption});
    parser.process(app);

    // The fonts are registered before the default font is set and the form is built, so that the
    // form can find them by family name.
    loadFonts();
    QApplication::setFont(MainWindowForm::defaultFont());
    QMainWindow window;
    MainWindowForm form;
    form.buildForm(&window);
    // The program's window class is MainWindow, which the sheet's first rule
    // names; this stand-in window is a plain QMainWindow.
    window.setStyleSheet(QStringLiteral("QMainWindow#MainWindow { background-color: rgb(213, 219, 228); }\n")
                         + window.styleSheet());

    // installTranslator() does not take ownership, so the translator lives in main() until the
    // picture is saved.
    QTranslator translator;
    const QString language = parser.value(langOption);
    // For ru no file is loaded and the form keeps the texts it was built with; en loads en.qm from
    // the translations folder.
    if (language != QLatin1String("ru")) {
        const QString file = parser.value(translationsOption) + QLatin1Char('/') + language + QStringLiteral(".qm");
        if (!translator.load(file)) {
            std::fprintf(stderr, "formshot: cannot load %s\n", qPrintable(file));
            return 1;
        }
        QCoreApplication::installTranslator(&translator);
        // The texts were set while the form was built, before the translator was installed, so
        // they have to be set again.
        form.retranslateForm(&window);
    }

    if (parser.isSet(pageOption)) {
        bool ok = false;
        const int page = parser.value(pageOption).toInt(&ok);
        // toInt() returns 0 for a word that is no number; `ok` tells that apart from a real page
        // 0.
        if (!ok || page < 0 || page >= form.stackedWidget->count()) {
            std::fprintf(stderr, "formshot: no page %s\n", qPrintable(parser.value(pageOption)));
            return 1;
        }
        form.stackedWidget->setCurrentIndex(page);
        // The menu has to follow the page, or a picture of the whole window would mark another row
        // than the page shown.
        form.terminalMenu->setCurrentRow(page);
    }

    window.show();
    // Showing the window posts layout and paint events, and handling those can post more, so a few
    // rounds are run before the picture is taken.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();

    QWidget *target = parser.isSet(onlyPageOption) ? form.stackedWidget->currentWidget() : &window;
    // An unreadable scale converts to 0 and, like 0.5, is raised to 1, so the picture is never
    // shrunk.
    const qreal scale = qMax(1.0, parser.value(scaleOption).toDouble());
    QImage image(target->size() * scale, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; where the widget paints nothing, the picture stays
    // transparent.
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is cropped or saved.
        QPainter painter(&image);
        painter.scale(scale, scale);
        target->render(&painter);
    }
    if (parser.isSet(cropOption)) {
        const QStringList parts = parser.value(cropOption).split(QLatin1Char(','));
        // Without exactly four parts the rectangle stays empty, and the check below refuses it.
        const QRect crop = parts.size() == 4 ? QRect(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt())
                                             : QRect();
        // The crop is checked in the widget's own unscaled pixels, so the same numbers hold at
        // every scale.
        if (!target->rect().contains(crop) || crop.isEmpty()) {
            std::fprintf(stderr, "formshot: the crop must lie inside the %dx%d picture\n", target->width(), target->height());
            return 1;
        }
        // With --crop 10,20,100,50 and --scale 2 the part copied starts at 40 down and 20 across
        // and is 200 by 100 pixels.
        image = image.copy(QRectF(QPointF(crop.topLeft()) * scale, QSizeF(crop.size()) * scale).toRect());
    }
    const QString out = parser.value(outOption);
    // save() chooses the format from the file's suffix, so a name without a known image suffix
    // fails here.
    if (!image.save(out)) {
        std::fprintf(stderr, "formshot: cannot write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("%s\n", qPrintable(out));
    return 0;
}
