#pragma once

#include "engine/core.h"

namespace skyrend {

enum class GunKind {
  Bullet,
  Flak,       ///< bursts by its fuse
  Shell,      ///< flies flat, and pierces armour
  Ballistic,  ///< falls as it flies
};

/// One entry of content/weapons/guns.yaml.
struct GunSheet {
  /// Throws ContentError.
  static const GunSheet& of(const std::string& code);

  std::string code;
  std::string name;  ///< on the weapon button
  GunKind kind = GunKind::Bullet;
  float calibre = 0;   ///< mm; decides its sound, flash and recoil
  float rate = 0;      ///< rounds a minute from each barrel
  float speed = 0;     ///< m/s
  float range = 1300;  ///< m after which a miss is removed
  float damage = 0;    ///< for flak also the metres that its splinters reach
  bool explosive = false;
  bool fusedByHeight = false;
  Color tracer = Color::hex(0xffc040);

  RECORD(name, kind, calibre, rate, speed, range, damage, explosive, fusedByHeight, tracer);

  bool loadedByHand() const { return rate <= 30; }
  /// The same gun with rounds as slow as the lead of a computer gunner supposes.
  GunSheet forComputerGunner() const;
  std::string roundPath() const { return "weapons/rounds/" + code; }
};

enum class StoreKind {
  Bomb,
  Napalm,
  Torpedo,
  Rocket,
  RocketPod,
  HeatSeeker,
  RadarGuided,
  TvGuided,
  DropTank
};

/// One entry of content/weapons/stores.yaml.
struct StoreSheet {
  /// Throws ContentError.
  static const StoreSheet& of(const std::string& code);

  std::string code;
  std::string name;  ///< on the weapon button
  StoreKind kind = StoreKind::Bomb;
  float mass = 0;      ///< kg
  float length = 0;    ///< m
  float diameter = 0;  ///< m
  float damage = 0;
  int shots = 1;   ///< rockets in a pod
  float fuel = 0;  ///< litres in a tank
  Color paint = Color::hex(0x4f5436);

  RECORD(name, kind, mass, length, diameter, damage, shots, fuel, paint);

  bool guided() const {
    return kind == StoreKind::HeatSeeker || kind == StoreKind::RadarGuided ||
           kind == StoreKind::TvGuided;
  }
  /// What leaves the aircraft: the store itself, or a pod's rocket.
  std::string path() const { return "weapons/stores/" + code; }
};

/// The codes in content/weapons/FILE.yaml.
std::vector<std::string> weaponCodes(const std::string& file);

}  // namespace skyrend
