#include "app/App.h"
#include "app/NetworkInfo.h"
#include "platform/Platform.h"
#include "ui/AboutDlg.h"

// Fills the local address and shows the About box's web link and update note only while the
// network is connected. No error leaves it and it shows no message.
void TApp::GetNetworkInterface() {
  bool connected = false;
  QStringList addresses;
  try {
    connected = platform::network().connected();
    addresses = platform::network().interfaceAddresses();
  } catch (...) {
    connected = false;
  }
  const NetworkInfo info = ChooseNetworkInfo(connected, addresses);
  IPAdress = info.address;
  TAboutDlg& about = AboutDlg();
  if (about.STURL) about.STURL->setVisible(info.linksShown);
  if (about.STUpdate) about.STUpdate->setVisible(info.linksShown);
  about.hide();
}
