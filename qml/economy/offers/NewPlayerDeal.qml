// The starter pack.
import QtQuick

Deal {
    title: "Starter Deal"
    greeting: "Every star needs a big break. Here is yours!"
}
