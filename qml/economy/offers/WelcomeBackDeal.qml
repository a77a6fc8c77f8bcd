// Every pack on offer.
import QtQuick

Deal {
    title: "Welcome Back"
    greeting: "The show missed you! I kept these aside."
    rows: 4
}
