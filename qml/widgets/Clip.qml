// A named run of animations, one after the other, for an Animator.
import QtQuick

SequentialAnimation {
    property string name
}
