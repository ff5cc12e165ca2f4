#include <fstream>

#include "server/services/services_role.h"
#include "support/program.h"
#include "support/temp_folder.h"

namespace skyrend {
namespace {

TEST(Https, WithACertificateTheServicesSpeakOnlyHttps) {
  const TempFolder folder;
  const Outcome made = runProgram(fmt::format(
      "cd '{}' && openssl req -x509 -newkey rsa:2048 -nodes -keyout key.pem -out cert.pem -days 1 "
      "-subj /CN=127.0.0.1",
      folder.path()));
  ASSERT_EQ(made.status, 0) << made.output;
  std::ofstream(folder.path() + "/settings.json")
      << R"({"certificate": "cert.pem", "privateKey": "key.pem"})";
  ServerSettings settings;
  settings.dataFolder = folder.path();
  settings.bindAddress = "127.0.0.1";
  settings.servicesPort = 0;
  const TicketKey tickets = TicketKey::random();
  ServicesRole services(settings, tickets);
  services.start();

  const Outcome secure = runProgram(
      fmt::format("curl -sk --max-time 10 https://127.0.0.1:{}/Time.php", services.port()));
  EXPECT_EQ(secure.status, 0) << secure.output;
  EXPECT_GT(std::stoll(secure.output.empty() ? "0" : secure.output), 1700000000);
  const Outcome plain = runProgram(
      fmt::format("curl -s --max-time 10 http://127.0.0.1:{}/Time.php", services.port()));
  EXPECT_NE(plain.status, 0) << plain.output;
}

}  // namespace
}  // namespace skyrend
