// A card's numbers and flags. The key says what a number does; its type only decides whether a
// boost raises it.

#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/scripting/described.h"

namespace marrowick {

/// Far beyond any card's cost or number, and still far from overflowing when they are added up.
inline constexpr int largestCardNumber = 100'000;

enum class ParamTypes {
  tPOINTS,
  tENERGY,
  tDRAW,
  tBURDEN,
  tNOISE,
  tSHOTCLOCK,
  tLEVERAGE,
  tBOOSTABLE,
  tSPECIAL,  ///< A flag.
};

struct CardParam {
  ParamTypes paramType = ParamTypes::tBOOSTABLE;
  int value = 0;
};

using Params = std::map<std::string, CardParam, std::less<>>;

// The values of a flag that is set. A temporary UNSTOPPABLE lasts one match, a temporary INSTANT
// until the card is played.
inline constexpr int permanentFlag = 1;
inline constexpr int temporaryFlag = 2;

CardParam createParamPoints(int value);
CardParam createParamEnergy(int value);
CardParam createParamNoise(int value);
CardParam createParamLeverage(int value);
CardParam createParamDraw(int value);
CardParam createParamShotclock(int value);
CardParam createParamBurden(int value);
CardParam createParamUnstoppable(int value);
CardParam createParamEssential(int value);
CardParam createParamInstant(int value);
CardParam createParamBoostable(int value);

/// 0 for a parameter that is absent.
int getCardParamValue(const CardParam* param);
Params cloneParams(const Params& params);

/// The keys, and the usual entries under them: `.params = {points(3), noise(6)}`.
namespace Param {

inline constexpr std::string_view POINTS = "POINTS";
inline constexpr std::string_view DRAW = "DRAW";
inline constexpr std::string_view PULL = "PULL";  ///< Like DRAW, but never boosted.
inline constexpr std::string_view ENERGY = "ENERGY";
inline constexpr std::string_view NOISE = "NOISE";
inline constexpr std::string_view SHOTCLOCK = "SHOTCLOCK";
inline constexpr std::string_view LEVERAGE = "LEVERAGE";
inline constexpr std::string_view BURDEN = "BURDEN";
inline constexpr std::string_view UNSTOPPABLE = "UNSTOPPABLE";
inline constexpr std::string_view INSTANT = "INSTANT";
inline constexpr std::string_view ESSENTIAL = "ESSENTIAL";

// What these mean is up to the card that has them.
inline constexpr std::string_view NUM = "NUM";
inline constexpr std::string_view ADD = "ADD";
inline constexpr std::string_view GAIN = "GAIN";
inline constexpr std::string_view DIV = "DIV";
inline constexpr std::string_view MINUS = "MINUS";
inline constexpr std::string_view REMAIN = "REMAIN";

using Entry = Params::value_type;

Entry entry(std::string_view key, CardParam param);
Entry points(int value);
Entry draw(int value);
Entry pull(int value);
Entry energy(int value);
Entry noise(int value);
Entry shotclock(int value);
Entry leverage(int value);
Entry burden(int value);
Entry boostable(std::string_view key, int value);
Entry unstoppable(int flag = permanentFlag);
Entry instant(int flag = permanentFlag);
Entry essential();

}  // namespace Param

void describe(Enumerators<ParamTypes>& types);
void describe(Fields<CardParam>& fields);

}  // namespace marrowick
