// The running calculator's per-user local socket: a second start of the calculator asks the
// first to come to the front, and the converter asks whether the window id it was given is
// the calculator's live main window. One command line goes in, one reply line comes out.
#pragma once

#include <QByteArray>
#include <QString>

namespace numora::platform {

// "SHOW": come to the front (restored when minimized); the reply is "OK".
inline constexpr char kShowCommand[] = "SHOW";
// "IS-MAIN-WINDOW <decimal id>": the reply is "YES" when that id is the main window, else "NO".
inline constexpr char kIsMainWindowCommand[] = "IS-MAIN-WINDOW";
// "ATTACH <decimal id>": the converter started for that main window stays connected while
// it runs; the reply is "YES" (or "NO" when the id is not the main window or another
// converter is attached). The connection closing ends the converter's link either way: the
// converter ends when the calculator does.
inline constexpr char kAttachCommand[] = "ATTACH";
// "CLIPBOARD <text>", on the attached connection only: the converter's copy, which the
// calculator offers on after the converter has ended. The reply is "OK".
inline constexpr char kClipboardCommand[] = "CLIPBOARD";
inline constexpr char kReplyOk[] = "OK";
inline constexpr char kReplyYes[] = "YES";
inline constexpr char kReplyNo[] = "NO";

// $XDG_RUNTIME_DIR/numora.sock, or numora.sock in the user's own folder of the temporary
// directory without it. Both folders must belong to the user with mode 0700; empty when
// neither is safe, and then the calculator runs without single-instance service.
QString InstanceSocketPath();

// True when the process at the other end of a connected local socket runs as this user.
bool PeerIsThisUser(qintptr descriptor);

// Sends one command and returns the reply without its line end; empty when no calculator
// of this user answers within the time.
QByteArray AskCalculator(const QByteArray& command, int timeoutMilliseconds = 1000);

}  // namespace numora::platform
