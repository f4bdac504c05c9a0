/*
 * Holds one purchase as a ready-made record behind the interface that purchase listeners receive.
 * Values go in once through the constructor and come out through const getters, which lets one
 * shared record serve several readers.
 */
#pragma once

#include <string>
#include <utility>

#include "libs/ads/environment/IDataEventEcommerce.h"

namespace Morvane::Environment::Events {

class DataEventEcommerce final : public IDataEventEcommerce {
  public:
    // The parameter order differs from the field order: currency and amount come first here but
    // sit near the end of the fields. Six of the seven arguments are strings, so the compiler
    // won't notice two that are swapped. Members are initialised in declaration order, which the
    // initialiser list follows.
    DataEventEcommerce(std::string currency, double amount, std::string itemType,
                       std::string itemId, std::string cartType, std::string receipt,
                       std::string signature)
        : _itemId(std::move(itemId)),
          _cartType(std::move(cartType)),
          _receipt(std::move(receipt)),
          _signature(std::move(signature)),
          _currency(std::move(currency)),
          _amount(amount),
          _itemType(std::move(itemType)) {}

    // The references returned by the string getters stay valid only as long as the record does.
    const std::string& ItemId() const override { return _itemId; }
    const std::string& CartType() const override { return _cartType; }
    const std::string& Receipt() const override { return _receipt; }
    const std::string& Signature() const override { return _signature; }
    const std::string& Currency() const override { return _currency; }
    double Amount() const override { return _amount; }
    const std::string& ItemType() const override { return _itemType; }

  private:
    std::string _itemId;
    std::string _cartType;
    std::string _receipt;
    std::string _signature;
    std::string _currency;
    double _amount;
    std::string _itemType;
};

}  // namespace Morvane::Environment::Events
