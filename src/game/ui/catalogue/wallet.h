#pragma once

#include <string>

#include "engine/scene/component.h"

namespace skyrend {

class Text;

enum class Currency { Gold, Xp };

/// The pilot's two balances, as the shops use them.
class Wallet {
 public:
  static int balance(Currency currency);
  /// False, with nothing done, if the balance is too low.
  [[nodiscard]] static bool pay(Currency currency, int price);
  static void refund(Currency currency, int price);
  /// Stores what was bought, here and in the account, with the balance it was paid from: the
  /// account takes a possession only together with its price's debit.
  static void recordPossession(const std::string& key, int value, Currency paidIn);
};

/// Shows who is flying and what they have to spend.
class BalanceDisplay final : public Component {
 public:
  Ref<Text> callsign;
  Ref<Text> gold;
  Ref<Text> xp;

 private:
  void onFrame() override;
};

}  // namespace skyrend
