#pragma once
#include <QHostAddress>
#include <QString>
#include <QStringList>

// What the program shows of the network: the local address and whether the About box's web
// link and update note are shown.
struct NetworkInfo {
  QString address;
  bool linksShown = false;
};

// The address shown when there is none.
inline const QString kNoAddress = QStringLiteral("???.???.???.???");

// The first IPv4 address that is neither loopback nor 0.0.0.0, shown only while the network
// is connected; the links follow the connection alone.
inline NetworkInfo ChooseNetworkInfo(bool connected, const QStringList& addresses) {
  NetworkInfo info;
  info.address = kNoAddress;
  info.linksShown = connected;
  if (!connected) return info;
  for (const QString& text : addresses) {
    const QHostAddress a(text);
    if (a.protocol() != QAbstractSocket::IPv4Protocol) continue;
    if (a.isLoopback() || a == QHostAddress(QHostAddress::AnyIPv4)) continue;
    info.address = a.toString();
    break;
  }
  return info;
}
