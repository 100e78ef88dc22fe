// The converter's tie to the calculator that started it: a connection to the calculator's
// socket held while the converter runs. When the calculator ends the connection closes and
// the converter ends too; when the converter ends, what it put on the clipboard is handed
// to the calculator, which goes on offering it.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "platform/instance_socket.h"

class QSocketNotifier;

namespace mezura {

class OwnerLink final : public QObject {
  Q_OBJECT

 public:
  explicit OwnerLink(QObject* parent = nullptr);
  ~OwnerLink() override;

  // Attaches to the calculator whose main window has this id; false when it refuses (not
  // its window, or another converter is attached) or does not answer in time.
  bool Attach(quint64 ownerId, int timeoutMilliseconds = 1000);
  // Hands over the text this program owns on the clipboard, if any, and waits for the
  // calculator to take it.
  void HandOverClipboard(int timeoutMilliseconds = 1000);

 signals:
  void ownerGone();

 private:
  void CheckOwner();

  numora::platform::InstanceClient link_;
  // Readable when the calculator closes the link: it says nothing on it unasked.
  std::unique_ptr<QSocketNotifier> closing_;
  bool gone_ = false;
};

}  // namespace mezura
