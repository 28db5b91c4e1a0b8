// SPDX-License-Identifier: MIT
// The checks of the project's JavaScript (make eslint): ESLint's recommended
// rules for every script, more for the page's own code.
import js from '@eslint/js';
import globals from 'globals';

export default [
  {
    files: ['**/*.js'],
    ...js.configs.recommended,
    languageOptions: { sourceType: 'script' },
  },
  {
    files: ['web/page.js', 'web/share.js', 'web/offline.js', 'web/loader.js', 'web/registers.js',
      'web/details.js', 'web/early.js'],
    languageOptions: {
      globals: {
        ...globals.browser,
        // The core's module, emitted before the page's code in the same script.
        createZorvexCore: 'readonly',
      },
    },
    rules: {
      'array-callback-return': 'error',
      'consistent-return': 'error',
      'default-case-last': 'error',
      eqeqeq: 'error',
      'no-implied-eval': 'error',
      'no-loop-func': 'error',
      'no-promise-executor-return': 'error',
      // Typed text and the core's texts are shown as text, never parsed as markup.
      'no-restricted-properties': ['error',
        ...['innerHTML', 'outerHTML', 'insertAdjacentHTML'].map((property) => ({
          property, message: 'Show text with textContent and build elements with createElement.',
        })),
      ],
      'no-return-assign': 'error',
      'no-self-compare': 'error',
      'no-sequences': 'error',
      'no-shadow': 'error',
      'no-template-curly-in-string': 'error',
      'no-throw-literal': 'error',
      'no-unmodified-loop-condition': 'error',
      'no-unused-expressions': 'error',
      'no-use-before-define': ['error', { functions: false, classes: true }],
      'no-var': 'error',
      'prefer-const': 'error',
      radix: 'error',
    },
  },
  {
    // The page's other parts, before it in the same script.
    files: ['web/page.js'],
    languageOptions: {
      globals: { instantiateZorvexCore: 'readonly', nextTask: 'readonly', shareThroughAddress: 'readonly' },
    },
  },
  {
    files: ['web/service-worker.js'],
    languageOptions: { globals: globals.serviceworker },
  },
  {
    // Code that emscripten places before a compiled program run by Node.
    files: ['cmake/node-environment.js'],
    languageOptions: {
      globals: { ...globals.node, Module: 'writable', ENV: 'readonly' },
    },
  },
];
