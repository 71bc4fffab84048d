// svgtobitmap PICTURE.svg OUTPUT.bmp: draws the picture at its own size on white and writes it in the
// format the output's suffix names, then reads the file back so that a bitmap the program could not
// load fails the build instead of the help window.

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QTextStream errors(stderr);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 3) {
        errors << "usage: svgtobitmap PICTURE.svg OUTPUT.bmp\n";
        return 2;
    }
    const QString& source = arguments[1];
    const QString& target = arguments[2];

    QSvgRenderer renderer(source);
    if (!renderer.isValid()) {
        errors << "svgtobitmap: cannot read the picture " << source << "\n";
        return 1;
    }
    QImage image(renderer.defaultSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    renderer.render(&painter);
    painter.end();

    if (!image.save(target)) {
        errors << "svgtobitmap: cannot write " << target << "\n";
        return 1;
    }
    QImageReader reader(target);
    if (reader.read().isNull()) {
        errors << "svgtobitmap: " << target << " does not load back: " << reader.errorString() << "\n";
        return 1;
    }
    return 0;
}
