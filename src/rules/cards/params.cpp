/*
 * Makes the numbered parameters that cards are built from. The `createParam` functions pair a
 * value with its type, and scripts may replace them one by one. The helpers in `Param` call them
 * and add the key under which a card holds the result, so a replaced function also shapes what the
 * helpers give.
 */
#include "rules/cards/params.h"

#include "core/scripting/moddable.h"

namespace marrowick {

EXPOSE(ParamTypes, Enumerators<ParamTypes>::names().allNames());

CardParam createParamPoints(int value) {
  MODDABLE(createParamPoints, value);
  return {ParamTypes::tPOINTS, value};
}

CardParam createParamEnergy(int value) {
  MODDABLE(createParamEnergy, value);
  return {ParamTypes::tENERGY, value};
}

CardParam createParamNoise(int value) {
  MODDABLE(createParamNoise, value);
  return {ParamTypes::tNOISE, value};
}

CardParam createParamLeverage(int value) {
  MODDABLE(createParamLeverage, value);
  return {ParamTypes::tLEVERAGE, value};
}

CardParam createParamDraw(int value) {
  MODDABLE(createParamDraw, value);
  return {ParamTypes::tDRAW, value};
}

CardParam createParamShotclock(int value) {
  MODDABLE(createParamShotclock, value);
  return {ParamTypes::tSHOTCLOCK, value};
}

CardParam createParamBurden(int value) {
  MODDABLE(createParamBurden, value);
  return {ParamTypes::tBURDEN, value};
}

CardParam createParamUnstoppable(int value) {
  MODDABLE(createParamUnstoppable, value);
  // Unstoppable, Essential and Instant share this type, so only the key tells them apart. Their
  // value is a flag, not an amount.
  return {ParamTypes::tSPECIAL, value};
}

CardParam createParamEssential(int value) {
  MODDABLE(createParamEssential, value);
  return {ParamTypes::tSPECIAL, value};
}

CardParam createParamInstant(int value) {
  MODDABLE(createParamInstant, value);
  return {ParamTypes::tSPECIAL, value};
}

CardParam createParamBoostable(int value) {
  MODDABLE(createParamBoostable, value);
  return {ParamTypes::tBOOSTABLE, value};
}

int getCardParamValue(const CardParam* param) {
  MODDABLE(getCardParamValue, param);
  // A missing parameter counts as 0, so callers can pass the result of a failed lookup.
  return param ? param->value : 0;
}

Params cloneParams(const Params& params) {
  MODDABLE(cloneParams, params);
  // Returning by value makes the copy.
  return params;
}

namespace Param {

Entry entry(std::string_view key, CardParam param) {
  // The key is copied into a string of its own, so the view need not outlive the call.
  return {std::string(key), param};
}

Entry points(int value) {
  return entry(POINTS, createParamPoints(value));
}

Entry draw(int value) {
  return entry(DRAW, createParamDraw(value));
}

Entry pull(int value) {
  // Pull has its own key but is made as a draw parameter, so replacing `createParamDraw` affects
  // both.
  return entry(PULL, createParamDraw(value));
}

Entry energy(int value) {
  return entry(ENERGY, createParamEnergy(value));
}

Entry noise(int value) {
  return entry(NOISE, createParamNoise(value));
}

Entry shotclock(int value) {
  return entry(SHOTCLOCK, createParamShotclock(value));
}

Entry leverage(int value) {
  return entry(LEVERAGE, createParamLeverage(value));
}

Entry burden(int value) {
  return entry(BURDEN, createParamBurden(value));
}

Entry boostable(std::string_view key, int value) {
  // The caller chooses the key here, so one card can hold several boostable numbers under
  // different keys.
  return entry(key, createParamBoostable(value));
}

Entry unstoppable(int flag) {
  return entry(UNSTOPPABLE, createParamUnstoppable(flag));
}

Entry instant(int flag) {
  return entry(INSTANT, createParamInstant(flag));
}

Entry essential() {
  // Takes no flag, unlike the two above: `getFullCardDescription` shows Starter for the permanent
  // flag alone.
  return entry(ESSENTIAL, createParamEssential(permanentFlag));
}

}  // namespace Param

void describe(Enumerators<ParamTypes>& types) {
  types.asText();
  types.add("tPOINTS", ParamTypes::tPOINTS);
  types.add("tENERGY", ParamTypes::tENERGY);
  types.add("tDRAW", ParamTypes::tDRAW);
  types.add("tBURDEN", ParamTypes::tBURDEN);
  types.add("tNOISE", ParamTypes::tNOISE);
  types.add("tSHOTCLOCK", ParamTypes::tSHOTCLOCK);
  types.add("tLEVERAGE", ParamTypes::tLEVERAGE);
  types.add("tBOOSTABLE", ParamTypes::tBOOSTABLE);
  types.add("tSPECIAL", ParamTypes::tSPECIAL);
}

void describe(Fields<CardParam>& fields) {
  fields.add("paramType", &CardParam::paramType);
  // Negative values are within the range. The functions above do not check it and pass on the
  // number they get.
  fields.add("value", &CardParam::value, Range{-largestCardNumber, largestCardNumber});
}

}  // namespace marrowick
