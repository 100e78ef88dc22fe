// Another X client for the clipboard tests: "get" prints the clipboard's text, "get MIME" the
// bytes of that format; "set TEXT" puts TEXT there, says "ready" and keeps offering it until
// it is ended.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() == 2 && args[1] == "get") {
    std::printf("%s", app.clipboard()->text().toUtf8().constData());
    return 0;
  }
  if (args.size() == 3 && args[1] == "get") {
    const QMimeData* data = app.clipboard()->mimeData();
    const QByteArray bytes = data ? data->data(args[2]) : QByteArray();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    return 0;
  }
  if (args.size() == 3 && args[1] == "set") {
    app.clipboard()->setText(args[2]);
    QTimer::singleShot(0, [] {
      std::printf("ready\n");
      std::fflush(stdout);
    });
    return app.exec();
  }
  return 2;
}
