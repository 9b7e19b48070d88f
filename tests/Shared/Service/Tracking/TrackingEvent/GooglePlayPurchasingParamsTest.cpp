/*
 * Checks how Google Play purchase events are built from a store product and a receipt that carries
 * JSON texts inside it. The in-app and the subscription record are made from the same fixture
 * product and receipt, with an App Store record beside them for contrast. The second test damages
 * the fixture's own receipt step by step and counts the logged errors.
 */
#include <gtest/gtest.h>

#include "Shared/Service/Tracking/TrackingEvent/AppStorePurchaseParams.h"
#include "Shared/Service/Tracking/TrackingEvent/GooglePlayPurchasingParams.h"
#include "Support/EngineFixture.h"

using namespace Shared::Service::Tracking::TrackingEvent;

namespace {

class GooglePlayPurchasingParamsTest : public TestSupport::EngineTest {
 protected:
  PurchasedProduct product{"removeads", "{receipt}", "T-1", 2.99, "EUR"};
  GooglePlayReceipt receipt{"GPA.1",
                            R"({"orderId":"GPA.1","purchaseTime":1767225600123,"purchaseToken":"tok"})",
                            "sig",
                            {R"({"price_amount_micros":"2990000","price_currency_code":"EUR"})"}};
};

TEST_F(GooglePlayPurchasingParamsTest, BothRecordsReadTheProductAndTheReceipt) {
  GooglePlayInAppParams inApp = GooglePlayInAppParams::Of(product, receipt, 3.5f);
  EXPECT_EQ(inApp.EventName(), "GoogleSubscriptionParams");
  EXPECT_EQ(inApp.ProductId(), "removeads");
  EXPECT_EQ(inApp.Receipt(), "{receipt}");
  // This id comes from the receipt, not from the product's "T-1", which the App Store record below
  // does report.
  EXPECT_EQ(inApp.TransactionId(), "GPA.1");
  EXPECT_EQ(inApp.OrderId(), "GPA.1");
  EXPECT_EQ(inApp.PurchaseTime(), "1767225600123");
  EXPECT_EQ(inApp.PurchaseToken(), "tok");
  // The price is quoted text in the details but is read as a number: 2990000 / 1000000 gives the
  // 2.99 below.
  EXPECT_EQ(inApp.PriceAmountMicros(), 2990000);
  EXPECT_DOUBLE_EQ(inApp.Amount(), 2.99);
  EXPECT_EQ(inApp.PriceCurrencyCode(), "EUR");
  EXPECT_EQ(inApp.Signature(), "sig");
  EXPECT_FLOAT_EQ(inApp.DefaultUsdPriceValue(), 3.5f);
  // With a start position of 0, rfind can match only at the beginning, so this is a prefix test.
  EXPECT_EQ(inApp.ToString().rfind(R"({"ProductId":"removeads","DefaultUsdPriceValue":3.5,)", 0), 0u);

  GooglePlaySubscriptionParams subscription = GooglePlaySubscriptionParams::Of(product, receipt, 3.5f);
  EXPECT_EQ(subscription.PriceAmountMicros(), 2990000);
  EXPECT_DOUBLE_EQ(subscription.PriceAmountMicrosDivide1M(), 2.99);
  EXPECT_EQ(subscription.Json(), receipt.Json);
  EXPECT_EQ(log().Count(Engine::LogType::Error), 0u);

  AppStoreSubscriptionParams appStore(product, 1.0f);
  EXPECT_EQ(appStore.EventName(), "AppStoreSubscriptionParams");
  EXPECT_DOUBLE_EQ(appStore.LocalizedPrice(), 2.99);
  EXPECT_EQ(appStore.TransactionID(), "T-1");
}

TEST_F(GooglePlayPurchasingParamsTest, AnUnreadableReceiptLeavesItsFieldsEmptyAndIsLogged) {
  receipt.Json = "not json";
  receipt.SkuDetails = {R"({"price_amount_micros":"12x"})"};
  GooglePlaySubscriptionParams p = GooglePlaySubscriptionParams::Of(product, receipt, 0.0f);
  EXPECT_EQ(p.OrderId(), "");
  EXPECT_EQ(p.PriceAmountMicros(), 0);
  EXPECT_EQ(p.ProductId(), "removeads");
  EXPECT_EQ(log().Count(Engine::LogType::Error), 2u);
  // The log count runs on from 2, so 4 means that this build logged two more errors.
  receipt.SkuDetails.clear();
  GooglePlayInAppParams::Of(product, receipt, 0.0f);
  EXPECT_EQ(log().Count(Engine::LogType::Error), 4u);
}

}  // namespace
