/*
 * Chooses what to show of the network from the connection state and a list of address texts, taken
 * in order.
 */
#include "app/NetworkInfo.h"

#include <QHostAddress>

NetworkInfo ChooseNetworkInfo(bool connected, const QStringList& addresses) {
  NetworkInfo info;
  info.address = kNoAddress;
  info.linksShown = connected;
  if (!connected) return info;
  for (const QString& text : addresses) {
    const QHostAddress a(text);
    // Text that does not parse as an address is skipped here as well.
    if (a.protocol() != QAbstractSocket::IPv4Protocol) continue;
    if (a.isLoopback() || a == QHostAddress(QHostAddress::AnyIPv4)) continue;
    info.address = a.toString();
    break;
  }
  return info;
}
