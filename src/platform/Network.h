#pragma once
#include <QString>
#include <QStringList>

namespace platform {

class Network {
public:
  virtual ~Network() = default;
  virtual bool connected() = 0;
  // Addresses of the interfaces, in the system's order (IPv4 and IPv6 as text).
  virtual QStringList interfaceAddresses() = 0;
};

}  // namespace platform
